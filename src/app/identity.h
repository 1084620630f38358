#pragma once

#include "platform/programfiles.h"

#include <QString>

// Product identity: set once while the main window is created, read-only afterwards
// (the update-check thread reads them without a lock because they never change then).
extern QString AppCompanyName;
extern QString AppProductName;
extern QString AppVersion; // "major.minor"
extern QString AppTitle;   // company + " - " + product

// Sets the identity from an executable's version resource. Throws platform::OSError when
// the resource cannot be read; the strings then stay as they were.
void SetProductIdentity(const QString& executablePath);

// The folder of the running executable, without a trailing separator except at a root.
QString ProgramFolder();
// The same rule applied to any executable path ("/opt/x/run" -> "/opt/x", "/run" -> "/", "D:\run.exe" -> "D:\").
QString ProgramFolderOf(const QString& executablePath);
// The program's files by role for the running executable: where the default font and the licence are,
// where chosen fonts go, where the encoder runs.
platform::ProgramFiles LocateProgramFiles();
