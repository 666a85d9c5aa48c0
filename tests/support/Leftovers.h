#pragma once

// What a run leaves behind on this machine, read from /proc: the processes still alive
// of a pid or a process group, the descendants of a process, and the loopback ports
// still listening. A test notes the servers of its run while they run and asks again
// after it has stopped them.
#include <dirent.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qx::testing {

inline bool processAlive(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

inline bool groupAlive(pid_t group) {
    return group > 0 && (::kill(-group, 0) == 0 || errno == EPERM);
}

// Every process whose parent chain leads to pid (pid itself not counted).
inline std::set<pid_t> descendantsOf(pid_t pid) {
    std::set<pid_t> out;
    std::vector<pid_t> todo{pid};
    while (!todo.empty()) {
        const pid_t at = todo.back();
        todo.pop_back();
        std::ifstream tasks("/proc/" + std::to_string(at) + "/task/" + std::to_string(at) + "/children");
        for (pid_t child; tasks >> child;) {
            if (out.insert(child).second) {
                todo.push_back(child);
            }
        }
    }
    return out;
}

// The listening TCP sockets (v4 and v6) now: each one's port and socket inode.
struct ListeningSocket {
    std::uint16_t port = 0;
    std::string inode;
};
inline std::vector<ListeningSocket> listeningSockets() {
    std::vector<ListeningSocket> out;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            // sl local remote st tx:rx tr:when retrnsmt uid timeout inode
            std::istringstream row(line);
            std::string slot, local, remote, state, skipped, inode;
            row >> slot >> local >> remote >> state;
            for (int i = 0; i < 5; ++i) {
                row >> skipped;
            }
            row >> inode;
            const auto colon = local.rfind(':');
            if (state == "0A" && colon != std::string::npos) {
                out.push_back(
                    {static_cast<std::uint16_t>(std::stoul(local.substr(colon + 1), nullptr, 16)), inode});
            }
        }
    }
    return out;
}

// The TCP ports in the LISTEN state now.
inline std::set<std::uint16_t> listeningPorts() {
    std::set<std::uint16_t> out;
    for (const ListeningSocket& socket : listeningSockets()) {
        out.insert(socket.port);
    }
    return out;
}

// The socket inodes this process holds, and of those the ones listening.
inline std::set<std::string> ownListeningSockets() {
    std::set<std::string> held;
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(fds)) {
            char target[128];
            const std::string path = std::string("/proc/self/fd/") + entry->d_name;
            const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
            const std::string link(target, n > 0 ? static_cast<std::size_t>(n) : 0);
            if (link.rfind("socket:[", 0) == 0) {
                held.insert(link.substr(8, link.size() - 9));
            }
        }
        ::closedir(fds);
    }
    std::set<std::string> out;
    for (const ListeningSocket& socket : listeningSockets()) {
        if (held.count(socket.inode)) {
            out.insert(socket.inode);
        }
    }
    return out;
}

}  // namespace qx::testing
