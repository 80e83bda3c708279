// Keeps every file a mod names inside that mod's own folder.
#pragma once

#include <string>

// True when name, appended to the mod folder, stays inside it: not empty, not absolute (no leading
// "/" or "\", no drive letter), no ".." piece, and no symbolic link on the way that leads out.
bool isSafeModFileName(const std::string& modPath, const std::string& name);
// The same test on the name alone, without looking at the disk: relative, no ".." piece.
bool isPlainRelativeName(const std::string& name);
// True when no part of relative (a plain relative name), taken below the folder root (ending in "/"), is
// a symbolic link: root + "a", root + "a/b", ... up to the whole name, as far as they exist. The folder
// root itself is not looked at.
bool hasNoLinkBelow(const std::string& root, const std::string& relative);
