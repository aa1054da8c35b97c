#pragma once

#include <memory>
#include <string>

#include "windowing/WindowSystem.h"

class QWindow;

// xdg-foreign on Qt's connection, which Qt 6.4 does not speak: the importer
// (v2 where the compositor offers it, else v1) is bound on an event queue of
// the layer's own, dispatched only here, for the life of Qt's connection.
namespace Windowing::WaylandForeign {

// Asks the compositor about `handle` now.
TForeignHandle Check(const std::string& handle);
// Makes `child` (shown: it has its toplevel role) a child of the window
// `handle` names; null when the compositor does not know the handle.
std::unique_ptr<TForeignParent> Attach(QWindow* child, const std::string& handle);

}  // namespace Windowing::WaylandForeign
