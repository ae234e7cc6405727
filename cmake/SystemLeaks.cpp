// Part of every program that has the platform, in builds with the address sanitizer. It excuses what system
// libraries leak at start-up. None of them calls back into the game, so none of the game's own leaks is hidden.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the GL drivers loaded. What their globals point to would look lost once they were gone.
extern "C" int dlclose(void*) {
    return 0;
}
