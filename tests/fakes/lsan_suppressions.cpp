// lsan_suppressions.cpp: allocations that Qt and the system libraries keep for
// the life of the process, which LeakSanitizer would otherwise report. Linked
// into every test program, so a plain `ctest` needs no extra settings.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libglib\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libxcb\n";
}
