// Fontconfig keeps offsets in place of pointers, so LeakSanitizer takes what it holds for lost.

#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

#endif
