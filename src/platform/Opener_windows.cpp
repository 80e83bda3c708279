// The desktop opener on Windows: ShellExecuteW with the target as its one file argument, never a command line.
#ifdef _WIN32
#include "platform/Opener.h"

#include "platform/PlatformLog.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

const char* const kDesktopOpenerProgram = "open";

namespace {
constexpr int kMaxOpenPathUnits = 4096;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void logRefusal(const std::string& target, const char* why) {
  platformLog("ERROR: cannot open [" + target + "]: " + why);
}

// The shell opens a web address in the browser and a folder in the file manager, but it also runs a
// program or a script given by path; only the first two are the game's to open.
bool isOpenable(const std::string& target, const wchar_t* wide) {
  if (startsWith(target, "https://") || startsWith(target, "http://")) return true;
  DWORD attributes = GetFileAttributesW(wide);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int shellOpen(const std::vector<std::string>& argv) {
  if (argv.size() != 2) return -1;
  std::string target = argv[1];
  bool address = startsWith(target, "https://") || startsWith(target, "http://");
  // Folder paths are built with "/" in places; the file manager wants the Windows separator.
  if (!address)
    for (char& c : target)
      if (c == '/') c = '\\';
  wchar_t wide[kMaxOpenPathUnits];
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, target.c_str(), -1, wide, kMaxOpenPathUnits) <= 0) {
    logRefusal(argv[1], "not valid UTF-8 or too long.");
    return -1;
  }
  if (!isOpenable(target, wide)) {
    logRefusal(argv[1], "not a folder or an address.");
    return -1;
  }
  // The shell may hand the target to extensions that need COM on this thread.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  HINSTANCE result = ShellExecuteW(nullptr, L"open", wide, nullptr, nullptr, SW_SHOWNORMAL);
  if (SUCCEEDED(com)) CoUninitialize();
  auto code = reinterpret_cast<INT_PTR>(result);
  if (code <= 32) {
    platformLog("ERROR: cannot open [" + argv[1] + "]: ShellExecuteW error " +
                std::to_string(static_cast<long long>(code)));
    return -1;
  }
  return 0;
}
}  // namespace

std::function<int(const std::vector<std::string>& argv)> gDesktopOpener = shellOpen;

#endif  // _WIN32
