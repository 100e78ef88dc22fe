/*
 * Loads an optional library at run time, registers the program with it and forwards calls to its
 * functions. One shared state holds the library, its function pointers and a use count.
 * Load3dControls must succeed before the forwarding functions reach the library; until then, and
 * after the last Unload3dControls, they return 0.
 */
#include "platform/controls3d.h"

#include <QLibrary>
#include <memory>

namespace numora::platform {
namespace {

// The library's entry points, in the order they are fetched.
struct EntryPoints {
  int (*subclassDlg)(void* dialog, unsigned short controls);
  int (*getVer)();
  int (*enabled)();
  quintptr (*ctlColorEx)(unsigned message, quintptr wordParameter, qintptr longParameter);
  int (*colorChange)();
  int (*subclassCtl)(void* control);
  qintptr (*dlgFramePaint)(void* window, unsigned message, quintptr wordParameter,
                           qintptr longParameter);
  int (*autoSubclass)(ProgramInstance instance);
  int (*registerInstance)(ProgramInstance instance);
  int (*unregisterInstance)(ProgramInstance instance);
};

// A useCount above 0 means that library is set and all entry pointers are valid; at 0 both are
// empty.
struct LoadedLibrary {
  int useCount = 0;
  std::unique_ptr<QLibrary> library;
  EntryPoints entry{};
};

LoadedLibrary& State() {
  static LoadedLibrary state;
  return state;
}

// The pointer type is deduced from the field, so the field's declaration must match the library's
// real signature. A missing name gives null and false.
template <typename Function>
bool Fetch(QLibrary& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library.resolve(name));
  return function != nullptr;
}

// Stops at the first missing name and may leave entry partly filled, which is why Load3dControls
// passes a local copy.
bool FetchAll(QLibrary& library, EntryPoints& entry) {
  return Fetch(library, "Ctl3dSubclassDlg", entry.subclassDlg) &&
         Fetch(library, "Ctl3dGetVer", entry.getVer) &&
         Fetch(library, "Ctl3dEnabled", entry.enabled) &&
         Fetch(library, "Ctl3dCtlColorEx", entry.ctlColorEx) &&
         Fetch(library, "Ctl3dColorChange", entry.colorChange) &&
         Fetch(library, "Ctl3dSubclassCtl", entry.subclassCtl) &&
         Fetch(library, "Ctl3dDlgFramePaint", entry.dlgFramePaint) &&
         Fetch(library, "Ctl3dAutoSubclass", entry.autoSubclass) &&
         Fetch(library, "Ctl3dRegister", entry.registerInstance) &&
         Fetch(library, "Ctl3dUnregister", entry.unregisterInstance);
}

bool Loaded() {
  return State().useCount > 0;
}

}  // namespace

bool Load3dControls(ProgramInstance instance, const QString& libraryName) {
  LoadedLibrary& state = State();
  // Once loaded, further calls just raise the count; their instance and libraryName are not used.
  if (state.useCount != 0) {
    ++state.useCount;
    return true;
  }
  auto library = std::make_unique<QLibrary>(libraryName);
  if (!library->load()) return false;
  EntryPoints entry{};
  // A library that is incomplete or refuses the program is released again at once.
  if (!FetchAll(*library, entry) || !entry.registerInstance(instance)) {
    library->unload();
    return false;
  }
  // The shared state changes only after loading, fetching and registering have all succeeded.
  state.library = std::move(library);
  state.entry = entry;
  state.useCount = 1;
  return true;
}

int Unload3dControls(ProgramInstance instance) {
  LoadedLibrary& state = State();
  if (state.useCount == 0) return 0;
  // Returns the count from before the decrement: with 3 uses it returns 3 and leaves 2.
  if (state.useCount > 1) return state.useCount--;
  // Unregistering calls into the library, so it must come before unload. The explicit unload is
  // needed because destroying a QLibrary does not unload it, and the pointers are cleared as they
  // no longer lead anywhere.
  const int result = state.entry.unregisterInstance(instance);
  state.library->unload();
  state.library.reset();
  state.entry = {};
  state.useCount = 0;
  return result;
}

int Controls3dUseCount() {
  return State().useCount;
}

int SubclassDialog3d(QWidget* dialog, unsigned short controls) {
  // A result of 0 can mean that nothing is loaded or be the library's own answer.
  return Loaded() ? State().entry.subclassDlg(dialog, controls) : 0;
}

quintptr ColorAnswer3d(unsigned message, quintptr wordParameter, qintptr longParameter) {
  return Loaded() ? State().entry.ctlColorEx(message, wordParameter, longParameter) : 0;
}

int Version3d() {
  return Loaded() ? State().entry.getVer() : 0;
}

int Enabled3d() {
  return Loaded() ? State().entry.enabled() : 0;
}

int ColorChange3d() {
  return Loaded() ? State().entry.colorChange() : 0;
}

int SubclassControl3d(QWidget* control) {
  return Loaded() ? State().entry.subclassCtl(control) : 0;
}

qintptr DialogFramePaint3d(QWidget* window, unsigned message, quintptr wordParameter,
                           qintptr longParameter) {
  return Loaded() ? State().entry.dlgFramePaint(window, message, wordParameter, longParameter) : 0;
}

int AutoSubclass3d(ProgramInstance instance) {
  return Loaded() ? State().entry.autoSubclass(instance) : 0;
}

// Registers a further instance without changing the use count, so it does not keep the library
// loaded.
int Register3d(ProgramInstance instance) {
  return Loaded() ? State().entry.registerInstance(instance) : 0;
}

}  // namespace numora::platform
