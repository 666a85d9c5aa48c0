// Linked into every test executable, so the sanitizers get the project's settings
// however the test is started (ctest, a debugger, by hand).

extern "C" {

// System libraries only: a leak in our own code must fail the run.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libglib\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libdbus\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
