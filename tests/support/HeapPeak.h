#pragma once

// The heap as AddressSanitizer's allocator hands it out, counted by its allocation
// hooks on every thread, so a test can bound what some work took at its peak. Without
// the sanitizer nothing is counted: available() says so.

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace qx::testing {

class HeapPeak {
public:
    static constexpr bool available() {
#if defined(__SANITIZE_ADDRESS__)
        return true;
#else
        return false;
#endif
    }
    // Starts counting (the first time) and sets the mark at what is held now.
    static void mark() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
        (void)installed;
#endif
        mark_ = current_.load();
        peak_ = mark_.load();
    }
    // The most held above the mark since it was set.
    static std::size_t aboveMark() {
        return static_cast<std::size_t>(peak_.load() - mark_.load());
    }

private:
    static void onMalloc(const volatile void*, std::size_t size) {
        const std::int64_t now =
            current_.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
        std::int64_t peak = peak_.load();
        while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
        }
    }
    static void onFree(const volatile void* p) {
#if defined(__SANITIZE_ADDRESS__)
        current_.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(p)));
#else
        (void)p;
#endif
    }

    static inline std::atomic<std::int64_t> current_{0};
    static inline std::atomic<std::int64_t> peak_{0};
    static inline std::atomic<std::int64_t> mark_{0};
};

}  // namespace qx::testing
