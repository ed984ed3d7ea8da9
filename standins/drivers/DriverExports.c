/* A stand-in debug driver library. Its kind is told only by the names it exports; the functions
   are never called by the plug-in and return nothing useful. */
#define DRIVER_EXPORT __declspec(dllexport) __attribute__((cdecl))

#ifdef EXPORT_RDI
DRIVER_EXPORT const void* WinRDI_GetRDIProcVec(void) { return 0; }
#endif
#ifdef EXPORT_JDI
DRIVER_EXPORT const void* GetJDI(void) { return 0; }
#endif
#ifdef EXPORT_AGDI
DRIVER_EXPORT int AG_Init(int code, void* argument) {
  (void)code;
  (void)argument;
  return 0;
}
#endif
#ifdef FAIL_START
/* A library whose start-up fails: it never loads. */
#include <windows.h>
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reserved;
  return reason == DLL_PROCESS_ATTACH ? FALSE : TRUE;
}
#endif
/* A library with no driver entry still exports something, as ordinary libraries do. */
DRIVER_EXPORT int DriverStandInVersion(void) { return 1; }
