#include "Harms.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "DownloadPeer.h"

namespace fs = std::filesystem;

namespace launcher {

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

namespace {

// The asset set's bundle files (the stored name and the bytes served), in name order.
std::map<std::string, std::string> BundleFiles(const fs::path& assets) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(assets, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string rel = fs::relative(it->path(), assets).generic_string();
    if (it->is_regular_file() && rel.rfind("a00/", 0) != 0) files[rel] = ReadText(it->path());
  }
  return files;
}

// Takes the write permissions off a data folder and everything in it (or gives them back).
void SetReadOnly(const fs::path& data, bool readOnly) {
  std::error_code ec;
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto how = readOnly ? fs::perm_options::remove : fs::perm_options::add;
  for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (!it->is_symlink(ec)) fs::permissions(it->path(), readOnly ? write : fs::perms::owner_write, how, ec);
  fs::permissions(data, readOnly ? write : fs::perms::owner_write, how, ec);
}

// The full-disk fault's small disk: a tmpfs of its own in a mount namespace of the launcher's own (entered before
// any thread starts; without the superuser, in a user namespace of its own too), so that nothing it mounts is
// seen outside it or outlives it. Empty when that worked, else why not.
std::string EnterOwnMountNamespace() {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (uid == 0) {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
  } else {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("unshare (user namespace): ") + std::strerror(errno);
    const auto put = [](const char* file, const std::string& text) {
      const int fd = open(file, O_WRONLY | O_CLOEXEC);
      const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return ok;
    };
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "cannot map the user into its namespace";
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("mount: ") + std::strerror(errno);
  return {};
}

// The small disk mounted at `at` while it lives; at its end what its data folder holds is copied beside it (the
// run folder's "data"), and the disk is unmounted.
class SmallDisk {
 public:
  static constexpr const char* kSize = "1m";
  SmallDisk(fs::path at, fs::path keep) : at_(std::move(at)), keep_(std::move(keep)) {
    fs::create_directories(at_);
    const std::string options = std::string("size=") + kSize + ",mode=0700";
    if (mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
      throw std::runtime_error("full-disk: cannot mount a small disk at " + at_.string() + ": " + std::strerror(errno));
  }
  ~SmallDisk() {
    std::error_code ec;
    if (fs::exists(at_ / "data", ec))
      fs::copy(at_ / "data", keep_, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  fs::path data() const { return at_ / "data"; }
  // Fills what is left of the disk with a file of its own; the bytes it took.
  size_t Fill() const {
    const int fd = open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("full-disk: cannot make the filler file");
    static const char zeros[4096] = {};
    size_t total = 0;
    for (;;) {
      const ssize_t n = write(fd, zeros, sizeof zeros);
      if (n <= 0) break;
      total += static_cast<size_t>(n);
    }
    // What is less than a block goes too.
    for (;;) {
      const ssize_t n = write(fd, zeros, 1);
      if (n <= 0) break;
      total += 1;
    }
    close(fd);
    return total;
  }
  void Free() const {
    std::error_code ec;
    fs::remove(at_ / "filler", ec);
  }

 private:
  fs::path at_, keep_;
};

// The file count of the client's last "Download progress saved: <n> files" line in `log`; 0 without one.
size_t SavedDownloadCount(const std::string& log) {
  const std::string mark = "Download progress saved: ";
  const size_t at = log.rfind(mark);
  if (at == std::string::npos) return 0;
  size_t n = 0;
  for (size_t i = at + mark.size(); i < log.size() && log[i] >= '0' && log[i] <= '9'; ++i) n = n * 10 + (log[i] - '0');
  return n;
}

// The note when a bundle was asked for other than once in all (`twice`, the one asked for twice).
std::string AskedOtherThanOnce(const download_peer::DownloadPeer& download,
                               const std::map<std::string, std::string>& files, const std::string& twice,
                               const std::string& since) {
  std::string note;
  for (const auto& [name, bytes] : files) {
    const size_t asked = download.AssetRequestCount("demo", name);
    if (name == twice ? asked != 2 : asked != 1)
      note = since + name + " was asked for " + std::to_string(asked) + " times in all";
  }
  return note;
}

// The second start plays on the data folder made read-only: the permission bits, and for the superuser a
// read-only mount in the client's own namespace.
class ReadOnlyData : public Harm {
 public:
  void Before(Start& s) override {
    if (s.index == 0) return;
    SetReadOnly(s.data, true);
    s.readOnly = s.data;
  }
  void After(Start& s) override {
    if (s.index > 0) SetReadOnly(s.data, false);
  }
};

// The killed runs are cut by the preload library in the middle of a write to the stores; each next start on the
// same data folder reads the old or the new values of each store, never a broken file.
class KillStore : public Harm {
 public:
  void Before(Start& s) override {
    if (!s.run->killedInWrite) return;
    // Where the killed runs are cut, one per killed run: the first write to a store or its journal (the journal
    // of the first save), then the second write to a store file itself (a page of a commit).
    static const std::pair<const char*, int> kPoints[] = {
        {"prefs.db,protected.db,prefs.db-journal,protected.db-journal", 1}, {"prefs.db,protected.db", 2}};
    const char* asan = std::getenv("ASAN_OPTIONS");
    s.env = {{"LD_PRELOAD", LAUNCHER_KILLWRITE_PATH},
             {"KILLWRITE_FILES", kPoints[kills_ % 2].first},
             {"KILLWRITE_AT", std::to_string(kPoints[kills_ % 2].second)},
             {"KILLWRITE_REPORT", (s.dir / "killed.txt").string()},
             {"ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0"}};
    ++kills_;
  }
  void After(Start& s) override {
    RunResult& r = s.result;
    if (!s.run->killedInWrite || !r.note.empty()) return;
    const std::string where = ReadText(s.dir / "killed.txt");
    if (r.exitCode == 128 + SIGKILL && !where.empty()) {
      r.exitCode = 0;
      r.summary = "killed in the middle of a write to " + where;
    } else {
      r.note = "the client was not killed while writing its stores (exit " + std::to_string(r.exitCode) + ")";
    }
  }
  void Checked(Start& s) override {
    if (s.run->killedInWrite || s.index == 0) return;
    const std::string out = ReadText(s.dir / "stdout.txt");
    for (const char* broken : {"moved aside", "unreadable"})
      if (out.find(broken) != std::string::npos)
        s.result.note = std::string("a store was found broken after the kill (\"") + broken + "\")";
  }

 private:
  int kills_ = 0;
};

// The first start is killed in the middle of its asset download: one bundle file comes slowly the first time it
// is asked for, and the client is killed while it is on its way (the others have landed by then). No bundle file
// may stand half-written under its own name, and the next start fetches only the file that was on its way.
class KillDownload : public Harm {
 public:
  static constexpr int kSlowMs = 30000;  // lands after 22.5 s; the cut comes at 15 s at the latest
  explicit KillDownload(const fs::path& assets) : files_(BundleFiles(assets)) {
    if (files_.empty()) throw std::runtime_error(assets.string() + " holds no bundle file to cut a download of");
    slow_ = files_.begin()->first;
  }
  void Serve(download_peer::DownloadPeer& download) override {
    download_ = &download;
    download.InjectAsset("demo", slow_, {download_peer::AssetFault::Kind::Slow, kSlowMs, 1});
  }
  void Before(Start& s) override {
    if (s.index != 0) return;
    s.cut = [this, data = s.data, dir = s.dir] {
      // Cut once every other file has landed, and well before the slow one can: on a loaded machine the others
      // may take longer than any fixed wait.
      const auto now = std::chrono::steady_clock::now();
      if (!slowAsked_ && download_->AssetRequestCount("demo", slow_) > 0) slowAsked_ = now;
      if (!slowAsked_) return false;
      if (!othersLanded_) {
        // Landed means on disk whole and written into the client's saved download progress (its "Download
        // progress saved: <n> files" line), which on a loaded machine may come long after the bytes.
        bool all = true;
        for (const auto& [name, bytes] : files_) {
          if (name == slow_) continue;
          std::error_code missing;
          if (fs::file_size(data / "assets" / name, missing) != bytes.size() || missing) all = false;
        }
        if (all && SavedDownloadCount(ReadText(dir / "stdout.txt")) >= files_.size() - 1) othersLanded_ = now;
      }
      const auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
      if (!othersLanded_ && now - *slowAsked_ <= std::chrono::milliseconds(kSlowMs / 2)) return false;
      std::cout << "launcher: the download is cut " << ms(now - *slowAsked_) << " ms after the slow file was asked"
                << (othersLanded_ ? ", every other file saved" : ", before every other file was saved") << "\n";
      return true;
    };
  }
  void After(Start& s) override {
    RunResult& r = s.result;
    if (!r.note.empty()) return;
    if (s.index == 1) r.note = AskedOtherThanOnce(*download_, files_, slow_, "after the kill ");
    if (s.index != 0) return;
    if (r.exitCode != 128 + SIGKILL || !slowAsked_) {
      r.note =
          "the client was not killed in the middle of the asset download (exit " + std::to_string(r.exitCode) + ")";
      return;
    }
    // What the kill left: each bundle file under its own name is whole, none is half-written.
    size_t whole = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(s.data, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      const std::string path = it->path().generic_string();
      for (const auto& [name, bytes] : files_) {
        if (path.size() < name.size() + 1 || path.compare(path.size() - name.size(), name.size(), name) != 0 ||
            path[path.size() - name.size() - 1] != '/')
          continue;
        if (ReadText(it->path()) != bytes)
          r.note = "a half-written bundle file stands under its own name: " + name;
        else
          ++whole;
      }
    }
    r.exitCode = 0;
    r.summary = "killed in the middle of the asset download (" + std::to_string(whole) + " of " +
                std::to_string(files_.size()) + " bundle files landed, " + slow_ + " on its way)\n";
  }

 private:
  std::map<std::string, std::string> files_;
  std::string slow_;
  download_peer::DownloadPeer* download_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> slowAsked_, othersLanded_;
};

// The data folder on a small disk: a first start with space, a start on the disk made full (it must end on the
// save-failure dialog), a start once the space is freed (Home, no bundle fetched again).
class FullDisk : public Harm {
 public:
  FullDisk(const fs::path& out, const std::string& first, const fs::path& assets) : files_(BundleFiles(assets)) {
    if (const std::string why = EnterOwnMountNamespace(); !why.empty())
      throw std::runtime_error("full-disk needs a mount namespace of its own for its small disk: " + why);
    disk_.emplace(out / first / "disk", out / first / "data");
  }
  void Serve(download_peer::DownloadPeer& download) override { download_ = &download; }
  void Place(Start& s) override {
    if (s.index == 0) s.data = disk_->data();
  }
  void Before(Start& s) override {
    if (s.index == 1)
      std::cout << "launcher: the data folder's disk is made full (" << disk_->Fill() << " bytes of filler)\n";
    if (s.index == 2) {
      disk_->Free();
      std::cout << "launcher: the data folder's disk has space again\n";
    }
  }
  void After(Start& s) override {
    RunResult& r = s.result;
    if (!r.note.empty()) return;
    if (s.index == 1) {
      // The start on the full disk fails with its dialog, and nothing it could not write stands for its data.
      const std::string out = ReadText(s.dir / "stdout.txt");
      if (r.exitCode == 0)
        r.note = "the start on a full disk met its goal: nothing told the player that its data could not be saved";
      else if (out.find("(2001)") == std::string::npos)
        r.note = "the start on a full disk ended without the save-failure dialog (2001)";
      else {
        r.exitCode = 0;
        r.summary = "failed as expected on a full disk, with the save-failure dialog:\n" + r.summary;
      }
    }
    // Once the disk has space, the start reaches Home on the stored data, and no bundle was fetched twice.
    if (s.index == 2)
      for (const auto& [name, bytes] : files_)
        if (const size_t asked = download_->AssetRequestCount("demo", name); asked != 1)
          r.note = name + " was asked for " + std::to_string(asked) + " times in all, though it stayed whole";
  }

 private:
  std::map<std::string, std::string> files_;
  std::optional<SmallDisk> disk_;
  download_peer::DownloadPeer* download_ = nullptr;
};

// One byte of a stored bundle (the last of them) flipped in place between the starts: its name, size and place
// stay, its CRC does not. The next start fetches it again, and nothing else.
class DamagedBundle : public Harm {
 public:
  explicit DamagedBundle(const fs::path& assets) : files_(BundleFiles(assets)) {
    if (files_.empty()) throw std::runtime_error(assets.string() + " holds no bundle file to damage");
    damaged_ = files_.rbegin()->first;
  }
  void Serve(download_peer::DownloadPeer& download) override { download_ = &download; }
  void Before(Start& s) override {
    if (s.index != 1) return;
    const fs::path stored = s.data / "assets" / damaged_;
    std::string bytes = ReadText(stored);
    if (bytes.empty()) {
      s.result.note = "the first start left no " + damaged_ + " to damage";
      return;
    }
    bytes.back() = static_cast<char>(bytes.back() ^ 0x5A);
    WriteText(stored, bytes);
    std::cout << "launcher: damaged the stored " << damaged_ << " (its last byte flipped)\n";
  }
  void After(Start& s) override {
    if (s.index == 1 && s.result.note.empty())
      s.result.note = AskedOtherThanOnce(*download_, files_, damaged_, "after the damage ");
  }

 private:
  std::map<std::string, std::string> files_;
  std::string damaged_;
  download_peer::DownloadPeer* download_ = nullptr;
};

}  // namespace

std::unique_ptr<Harm> MakeHarm(FaultRow::Harm harm, const fs::path& out, const std::vector<std::string>& starts,
                               const fs::path& assets) {
  switch (harm) {
    case FaultRow::Harm::ReadOnlyData: return std::make_unique<ReadOnlyData>();
    case FaultRow::Harm::KillStore: return std::make_unique<KillStore>();
    case FaultRow::Harm::KillDownload: return std::make_unique<KillDownload>(assets);
    case FaultRow::Harm::FullDisk: return std::make_unique<FullDisk>(out, starts.front(), assets);
    case FaultRow::Harm::DamagedBundle: return std::make_unique<DamagedBundle>(assets);
    case FaultRow::Harm::None: break;
  }
  return std::make_unique<Harm>();
}

}  // namespace launcher
