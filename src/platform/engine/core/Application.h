#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
};
const char* ToString(RuntimePlatform p);  // "Android", "IPhonePlayer", ...

enum class SystemLanguage { Chinese = 6, English = 10, French = 14, German = 15, Japanese = 22, Korean = 23,
                            Unknown = 42, ChineseSimplified = 40, ChineseTraditional = 41 };
const char* ToString(SystemLanguage l);  // "Japanese", ...

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// One engine's application facts and settings (Engine::application()).
struct ApplicationState {
  int targetFrameRate = -1;  // -1 until set
  int vSyncCount = 1;
  ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
  int asyncUploadTimeSlice = 2;  // milliseconds; recorded only
  std::string persistentDataPath;
  std::string shippedAssetsPath;
  std::string version = "1.0.0";
  RuntimePlatform platform = RuntimePlatform::Android;
  SystemLanguage systemLanguage = SystemLanguage::Japanese;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  std::function<void(const std::string&)> openUrlHandler;  // installed by the device services
};

class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static ThreadPriority backgroundLoadingPriority();
  static void SetBackgroundLoadingPriority(ThreadPriority p);
  static int asyncUploadTimeSlice();
  static void SetAsyncUploadTimeSlice(int ms);
  static std::string persistentDataPath();  // made with mode 0700
  static std::string shippedAssetsPath();
  static std::string version();
  static RuntimePlatform platform();
  static std::string platformName();
  static SystemLanguage systemLanguage();
  // Asks the engine to quit at the end of the current frame (OnAppQuit, then every object destroyed).
  static void Quit();
  static bool isQuitting();
  // Recorded, then handed to the browser service when one is installed.
  static void OpenURL(const std::string& url);
  // The low-memory notice; returns an id for RemoveLowMemoryListener.
  static int AddLowMemoryListener(std::function<void()> listener);
  static void RemoveLowMemoryListener(int id);
};

}  // namespace eng
