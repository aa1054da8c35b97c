#pragma once

struct TillOptions;

// Fills the host's procedure variables and dialog presenters.
// Scripted: every host call prints one line on stderr, in call order, and
// every dialog prints "dialog: TEXT" and closes by itself.
void InstallScriptedHostServices(const TillOptions& options);
// With a display: a simulated PIN pad, the busy indicator playing the
// package's SHOWAVI animation, and a fiscal-reports dialog.
void InstallInteractiveHostServices(void* package);
