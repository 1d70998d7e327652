// How the leak checker sees the libraries that the tests load; it runs only in the sanitizers' build.
#ifdef __SANITIZE_ADDRESS__

// A library that is unloaded takes the pointers in its globals with it, so whatever they held would be reported as
// leaked, such as the caches of the drawing driver. Tests therefore keep every library loaded until they exit.
extern "C" int dlclose(void*) {
    return 0;
}

// The desktop bus's client library keeps a buffer that it never frees, and newer drawing drivers keep their
// window-system state for the display until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\n";
}

#endif
