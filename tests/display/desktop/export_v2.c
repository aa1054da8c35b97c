/* What a GTK 3 till does on KWin, whose compositor speaks xdg-foreign v2
 * only while GDK 3.24 exports through v1: it exports its window itself, on
 * GDK's connection and a queue of its own, and names the handle to the
 * module (mox_set_owner_wayland). The exported object lives as long as the
 * process: the handle stays valid for every capture.
 *   const char* till_export_v2(struct wl_display*, struct wl_surface*);
 * returns the handle, or NULL where the compositor offers no exporter. */
#include <stdlib.h>
#include <string.h>

#include <wayland-client.h>

#include "xdg-foreign-unstable-v2-client-protocol.h"

static struct zxdg_exporter_v2* exporter;
static char* handle;

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, zxdg_exporter_v2_interface.name) == 0)
    exporter = wl_registry_bind(registry, name, &zxdg_exporter_v2_interface, 1);
}
static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void on_handle(void* data, struct zxdg_exported_v2* exported, const char* text) {
  (void)data;
  (void)exported;
  free(handle);
  handle = strdup(text);
}
static const struct zxdg_exported_v2_listener exported_listener = {on_handle};

__attribute__((visibility("default"))) const char* till_export_v2(struct wl_display* display,
                                                                  struct wl_surface* surface) {
  struct wl_event_queue* queue = wl_display_create_queue(display);
  struct wl_display* wrapper = wl_proxy_create_wrapper(display);
  wl_proxy_set_queue((struct wl_proxy*)wrapper, queue);
  struct wl_registry* registry = wl_display_get_registry(wrapper);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip_queue(display, queue);
  if (exporter) {
    struct zxdg_exported_v2* exported = zxdg_exporter_v2_export_toplevel(exporter, surface);
    zxdg_exported_v2_add_listener(exported, &exported_listener, NULL);
    while (!handle && wl_display_roundtrip_queue(display, queue) >= 0) {
    }
  }
  wl_registry_destroy(registry);
  wl_proxy_wrapper_destroy(wrapper);
  return handle;
}
