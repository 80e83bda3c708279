// Opening folders and web pages with the desktop's opener, the target as one argument and never through a shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The opener's first argument: the program "xdg-open" on POSIX, the shell verb "open" on Windows.
extern const char* const kDesktopOpenerProgram;

// Runs the opener with its argument vector ({kDesktopOpenerProgram, target}); returns 0 when it was
// started, -1 otherwise. On Windows the target goes to ShellExecuteW as the one file argument, and only
// an existing folder or an http or https address is opened (ShellExecuteW would run a program).
// Tests replace it to see the target instead of starting a program.
extern std::function<int(const std::vector<std::string>& argv)> gDesktopOpener;

// POSIX only: starts a program (looked up in PATH) with exactly these arguments, without a shell, and
// reaps it in the background so the caller never waits for it. Returns the child's process id, or -1.
int spawnDetached(const std::vector<std::string>& argv);

// Opens the target (a folder, a file or an address) in the desktop's program for it; 0 when started.
// The crash screen opens the per-user folder with it, the main menu the mods folder.
int openUrl(const std::string& target);
// The same opener; the main menu and the Workshop page open web pages with it.
void openFolder(const std::string& target);
