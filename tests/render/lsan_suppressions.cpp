// Fontconfig keeps caches it never frees; the leak checker of the sanitizer build is told
// to ignore them so that it reports only the program's own leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
