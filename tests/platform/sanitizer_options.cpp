// The window system's libraries (D-Bus, the GL driver) are built without frame
// pointers, so the fast unwinder cuts their allocation stacks short and the
// leak suppressions for those libraries cannot match. The full unwinder sees
// through them; this test program is small enough to afford it.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
