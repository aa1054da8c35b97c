/*
 * Makes a Qt window a child of another program's window by importing that window's exported handle
 * over Qt's own Wayland connection. Check and Attach both start from ImportersNow, which binds the
 * importer globals and keeps them for later calls, then use Import to create an imported object. A
 * round trip on the private queue tells whether the compositor rejected it. Check drops the object
 * at once; Attach hands it to the caller, who keeps the relation by keeping the object.
 */
#include "WaylandForeignParent_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

#include "xdg-foreign-unstable-v1-client-protocol.h"
#include "xdg-foreign-unstable-v2-client-protocol.h"

namespace Windowing::WaylandForeign {

namespace {
bool OnWayland() {
  return qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

wl_display* QtDisplay() {
  QPlatformNativeInterface* native = OnWayland() ? QGuiApplication::platformNativeInterface() : nullptr;
  return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

// The importers on a queue of the layer's own: Qt reads its connection on its
// own thread and dispatches its own queue; this one is dispatched only here.
// It lives as long as Qt's connection, and goes with the application.
struct Importers {
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  // A second handle on the display, assigned to the private queue. Objects created through it
  // inherit that queue, so the registry's events cannot land on Qt's queue even at the start.
  wl_display* wrapper = nullptr;
  wl_registry* registry = nullptr;
  zxdg_importer_v2* v2 = nullptr;
  zxdg_importer_v1* v1 = nullptr;

  // The proxies go before the queue they are attached to, and the flush sends their destroy
  // requests. The display is Qt's and is not disconnected here.
  ~Importers() {
    if (v2) zxdg_importer_v2_destroy(v2);
    if (v1) zxdg_importer_v1_destroy(v1);
    if (registry) wl_registry_destroy(registry);
    if (wrapper) wl_proxy_wrapper_destroy(wrapper);
    if (display) wl_display_flush(display);
    if (queue) wl_event_queue_destroy(queue);
  }
};

Importers*& CurrentImporters() {
  static Importers* importers = nullptr;
  return importers;
}

void DropImporters() {
  delete CurrentImporters();
  // An Imported that outlives its importers compares them with this pointer when it is destroyed;
  // null makes it leave its proxies alone.
  CurrentImporters() = nullptr;
}

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* importers = static_cast<Importers*>(data);
  // Takes the first global of each interface and ignores a repeat. Both versions may end up bound;
  // the choice between them is made in Import.
  if (!importers->v2 && std::strcmp(interface, zxdg_importer_v2_interface.name) == 0)
    importers->v2 = static_cast<zxdg_importer_v2*>(wl_registry_bind(registry, name, &zxdg_importer_v2_interface, 1));
  else if (!importers->v1 && std::strcmp(interface, zxdg_importer_v1_interface.name) == 0)
    importers->v1 = static_cast<zxdg_importer_v1*>(wl_registry_bind(registry, name, &zxdg_importer_v1_interface, 1));
}
// Must exist although it does nothing: libwayland aborts when an event arrives for a null listener
// entry.
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// The importers of this application's connection, bound on first use; null off Wayland.
Importers* ImportersNow() {
  wl_display* display = QtDisplay();
  if (!display) return nullptr;
  Importers* importers = CurrentImporters();
  // Reused only while Qt's display is the one it was bound on; otherwise the old set is dropped
  // and a new one bound.
  if (importers && importers->display == display) return importers;
  DropImporters();
  importers = new Importers;
  importers->display = display;
  importers->queue = wl_display_create_queue(display);
  importers->wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(importers->wrapper), importers->queue);
  importers->registry = wl_display_get_registry(importers->wrapper);
  wl_registry_add_listener(importers->registry, &kRegistryListener, importers);
  // The compositor announces its globals before it answers the round trip, so once that succeeds a
  // null v2 or v1 means the interface is not offered.
  wl_display_roundtrip_queue(display, importers->queue);
  CurrentImporters() = importers;
  qAddPostRoutine(DropImporters);
  return importers;
}

// One imported window, in whichever version the compositor offers; the
// relation it set ends with it.
struct Imported : TForeignParent {
  Importers* importers = nullptr;
  zxdg_imported_v2* v2 = nullptr;
  zxdg_imported_v1* v1 = nullptr;
  bool destroyed = false;  // the compositor has no such window (any more)

  ~Imported() override {
    // Once Qt's connection has gone, its objects went with it.
    if (importers != CurrentImporters()) return;
    if (v2) zxdg_imported_v2_destroy(v2);
    if (v1) zxdg_imported_v1_destroy(v1);
    wl_display_flush(importers->display);
  }
  // Import fills just one of v2 and v1, so one request is queued; the round trip in Known sends
  // it.
  void SetParentOf(wl_surface* surface) {
    if (v2) zxdg_imported_v2_set_parent_of(v2, surface);
    if (v1) zxdg_imported_v1_set_parent_of(v1, surface);
  }
  // Whether the window is still known once the compositor has answered.
  bool Known() {
    // A handle the compositor cannot resolve is answered with a destroyed event, which this
    // dispatches to the listener before the flag is read.
    wl_display_roundtrip_queue(importers->display, importers->queue);
    return !destroyed;
  }
};

void OnDestroyedV2(void* data, zxdg_imported_v2*) {
  static_cast<Imported*>(data)->destroyed = true;
}
void OnDestroyedV1(void* data, zxdg_imported_v1*) {
  static_cast<Imported*>(data)->destroyed = true;
}
const zxdg_imported_v2_listener kImportedV2Listener = {OnDestroyedV2};
const zxdg_imported_v1_listener kImportedV1Listener = {OnDestroyedV1};

// Needs at least one bound importer: the else branch uses v1 untested, so callers check first. The
// listener keeps the raw address of the Imported, which stays the same when the unique_ptr is
// moved.
std::unique_ptr<Imported> Import(Importers* importers, const std::string& handle) {
  auto imported = std::make_unique<Imported>();
  imported->importers = importers;
  if (importers->v2) {
    imported->v2 = zxdg_importer_v2_import_toplevel(importers->v2, handle.c_str());
    zxdg_imported_v2_add_listener(imported->v2, &kImportedV2Listener, imported.get());
  } else {
    imported->v1 = zxdg_importer_v1_import(importers->v1, handle.c_str());
    zxdg_imported_v1_add_listener(imported->v1, &kImportedV1Listener, imported.get());
  }
  return imported;
}
}  // namespace

TForeignHandle Check(const std::string& handle) {
  Importers* importers = ImportersNow();
  if (!importers) return TForeignHandle::NotTaken;
  if (!importers->v2 && !importers->v1) return TForeignHandle::NoImporter;
  if (handle.empty()) return TForeignHandle::Unknown;
  // The temporary Imported is destroyed as this statement ends, so the check leaves no import
  // behind.
  return Import(importers, handle)->Known() ? TForeignHandle::Known : TForeignHandle::Unknown;
}

std::unique_ptr<TForeignParent> Attach(QWindow* child, const std::string& handle) {
  Importers* importers = ImportersNow();
  if (!child || handle.empty() || !importers || (!importers->v2 && !importers->v1)) return nullptr;
  auto* surface =
      static_cast<wl_surface*>(QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", child));
  if (!surface) return nullptr;
  std::unique_ptr<Imported> imported = Import(importers, handle);
  // Requested before the handle is confirmed, so that one round trip covers both the import and
  // the relation. If the handle proves unknown, returning null destroys the import.
  imported->SetParentOf(surface);
  if (!imported->Known()) return nullptr;
  return imported;
}

}  // namespace Windowing::WaylandForeign
