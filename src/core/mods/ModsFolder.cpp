// Preparation of the per-user "mods" folder: created when its marker is missing, example files copied.
#include "core/mods/ModsFolder.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/mods/ModPaths.h"
#include "core/mods/ModServices.h"
#include "platform/Files.h"

#include <cstdio>

void initMods() {
  TRACE("initMods");
  initModsIn(modsvc::dataDir("mods/"), modsvc::userDir());
}

bool copyModFile(const std::string& name, bool byteCopy) {
  TRACE("copyModFile");
  return copyModFileIn(modsvc::dataDir("mods/"), modsvc::userDir(), name, byteCopy);
}

bool isTextCopyName(const std::string& name) {
  std::vector<std::string> pieces = modsvc::splitString(name, ".");
  return pieces.size() > 1 && pieces.back() == "txt";  // a name without "." is a byte copy
}

void initModsIn(const std::string& dataModsDir, const std::string& userDir) {
  TRACE("initModsIn");
  gAppLog.log("Init mods :: start");
  if (!fileExists(userDir + "mods/readme.txt")) {
    gAppLog.log("Creating MODS directory.");
    mkdirUtf8(userDir + "mods");
    mkdirUtf8(userDir + "mods/demo");
  }
  if (!fileExists(userDir + "mods/active.txt")) copyModFileIn(dataModsDir, userDir, "active.txt", false);
  modsvc::loadTextFile(dataModsDir + "files.txt", 4000, fileLimits::kModList, [&](const std::string& line) {
    copyModFileIn(dataModsDir, userDir, line, !isTextCopyName(line));
    return true;
  });
  gAppLog.log("Init mods :: end");
}

bool copyModFileIn(const std::string& dataModsDir, const std::string& userDir, const std::string& name, bool byteCopy) {
  TRACE("copyModFileIn");
  std::string source = dataModsDir + name;
  std::string destination = userDir + "mods/" + name;
  // The copy list comes with the program, but a name leading out of the mods folder is still refused.
  if (!isPlainRelativeName(name)) {
    gAppLog << "ERROR: Cannot copy mod file outside the mods folder: " << name;
    gAppLog.commitLine();
    return false;
  }
  // Nothing is written through a link in the mods folder (a mod archive may carry one): no folder on the
  // way may be one, and the file itself is opened without following one.
  if (!hasNoLinkBelow(userDir + "mods/", name)) {
    gAppLog << "ERROR: Cannot copy mod file through a link in the mods folder: " << destination;
    gAppLog.commitLine();
    return false;
  }
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* in = openRegularFile(source, byteCopy ? "rb" : "r", byteCopy ? fileLimits::kImage : fileLimits::kModFile, &why,
                             nullptr, &error);
  if (!in) {
    gAppLog << "ERROR: Cannot open " << source;
    gAppLog.commitLine();
    gAppLog << "ERROR: The file is " << describeRefusal(why, error);
    gAppLog.commitLine();
    return false;
  }
  FILE* out = fopenNoLinkUtf8(destination, byteCopy ? "wb" : "w");
  if (!out) {
    std::fclose(in);
    gAppLog << "ERROR: Cannot open " << destination;
    gAppLog.commitLine();
    return false;
  }
  bool failed = false;
  char buffer[4096];
  if (byteCopy) {
    for (;;) {
      size_t got = std::fread(buffer, 1, sizeof(buffer), in);
      if (got == 0) break;
      if (std::fwrite(buffer, 1, got, out) != got) {
        failed = true;
        break;
      }
    }
  } else {
    while (std::fgets(buffer, sizeof(buffer), in)) {
      int result = std::fputs(buffer, out);
      if (result < 0) {
        gAppLog << "ERROR: fput failed. Retval = " << result;
        gAppLog.commitLine();
        failed = true;
        break;
      }
    }
  }
  // A full disk may only show when the buffered data is flushed.
  if (!failed && std::fflush(out) != 0) failed = true;
  if (failed) {
    gAppLog << "ERROR: Failed to copy " << source << " TO " << destination;
    gAppLog.commitLine();
  }
  std::fclose(in);
  if (std::fclose(out) != 0 && !failed) {
    failed = true;
    gAppLog << "ERROR: Failed to copy " << source << " TO " << destination;
    gAppLog.commitLine();
  }
  return !failed;
}
