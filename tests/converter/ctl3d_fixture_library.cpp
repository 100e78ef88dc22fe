// A 3-D controls library with the ten entry points the loader fetches, built for the loader's
// tests: it accepts any program instance but 0 and answers with values the tests recognise.
#include <cstdint>

extern "C" {

__attribute__((visibility("default"))) int Ctl3dSubclassDlg(void*, unsigned short controls) {
  return controls == 0xFFFF ? 1 : 0;
}
__attribute__((visibility("default"))) int Ctl3dGetVer() {
  return 0x0231;
}
__attribute__((visibility("default"))) int Ctl3dEnabled() {
  return 1;
}
__attribute__((visibility("default"))) uintptr_t Ctl3dCtlColorEx(unsigned, uintptr_t, intptr_t) {
  return 0xB0B;
}
__attribute__((visibility("default"))) int Ctl3dColorChange() {
  return 1;
}
__attribute__((visibility("default"))) int Ctl3dSubclassCtl(void*) {
  return 1;
}
__attribute__((visibility("default"))) intptr_t Ctl3dDlgFramePaint(void*, unsigned, uintptr_t,
                                                                   intptr_t) {
  return 1;
}
__attribute__((visibility("default"))) int Ctl3dAutoSubclass(uintptr_t) {
  return 1;
}
__attribute__((visibility("default"))) int Ctl3dRegister(uintptr_t instance) {
  return instance != 0;
}
__attribute__((visibility("default"))) int Ctl3dUnregister(uintptr_t) {
  return 42;
}
}
