// Linked into every test executable, so the sanitizers get the project's settings
// however the test is started (ctest, a debugger, by hand).

extern "C" {

// System libraries only: a leak in our own code must fail the run.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libglib\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libdbus\n"
           // Qt's font engine cache, kept for the process once a face is loaded
           // (its frames inside Qt often have no symbols).
           "leak:libfreetype\n"
           "leak:libQt6Gui\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
