#include "console/open_reason.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "console/iocom.hpp"
#include "console/units.hpp"

namespace console {

namespace {

bool is_folder(std::string_view path) {
    struct stat st {};
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

constexpr const char* kPartIsAFile = "a part of the name is a file, not a folder";
constexpr const char* kPartIsNoFolder = "a part of the name is not a folder";

// A part of the name that the system took for a folder is none: a file
// (the usual case) or something else, such as a device.
std::string_view part_not_a_folder(std::string_view path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        struct stat st {};
        if (::stat(std::string(path.substr(0, slash)).c_str(), &st) != 0) break;
        if (!S_ISDIR(st.st_mode)) return S_ISREG(st.st_mode) ? kPartIsAFile : kPartIsNoFolder;
    }
    return kPartIsNoFolder;
}

// Why a name was refused as a folder (EISDIR). A name that ends in "/" is
// refused for a file to write whatever it names: a folder, a file before the
// "/" (a part of the name that is no folder), or nothing yet (a name that
// only a folder may have).
std::string_view folder_refusal(std::string_view path) {
    if (!path.ends_with('/')) return "it is a folder";
    std::string_view named = path;
    while (named.size() > 1 && named.ends_with('/')) named.remove_suffix(1);
    struct stat st {};
    if (::stat(std::string(named).c_str(), &st) != 0) return "the name ends in \"/\", as a folder's name does";
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    return S_ISREG(st.st_mode) ? kPartIsAFile : kPartIsNoFolder;
}

// The words for an error whatever file name it was met with: those of a
// failed write, flush or close, and of the opens whose name does not tell.
std::string system_error_words(int error) {
    switch (error) {
    case EACCES: return "permission denied";
    case EPERM: return "the system does not permit it";
    case EROFS: return "the disk is read-only";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case ENAMETOOLONG: return "the name is too long";
    case ELOOP: return "the name leads through too many links";
    case EMFILE:
    case ENFILE: return "too many files are open";
    case ETXTBSY: return "the file is a program that is running";
    // A write that would make the file larger than the system or the
    // process's limit allows (ulimit -f).
    case EFBIG: return "the file has reached the largest size allowed";
    case EOVERFLOW: return "the file is too large";
    case ENXIO:
    case ENODEV: return "no device answers for the file";
    case EBUSY: return "the file is busy";
    case ENOMEM: return "there is not enough memory";
    case EINTR: return "it was interrupted";
    case EIO: return "the disk reported an error";
    // A write to a unit on which no file is open.
    case EBADF: return "the file is not open";
    case EINVAL: return "the name is not allowed there";
    default: break;
    }
    // Anything else in the system's own words, as a clause of the line.
    std::string words = std::strerror(error);
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}

}  // namespace

std::string open_failure_reason(int error, std::string_view path, bool creating) {
    if (error == ECANCELED) return "no file was chosen";
    if (path.empty()) return "no file name was given";
    switch (error) {
    // A file created exclusively (a new output file) that is there already;
    // a folder of that name is there too.
    case EEXIST: return is_folder(path) ? "it is a folder" : "the file exists already and is not replaced";
    // Creating a file fails only for want of its folder; reading, for want
    // of the file (or of its folder, which holds no file either).
    case ENOENT: return creating ? "the folder does not exist" : "the file does not exist";
    case ENOTDIR: return std::string(part_not_a_folder(path));
    case EISDIR: return std::string(folder_refusal(path));
    default: return system_error_words(error);
    }
}

std::string_view rewind_failure_reason() { return "it is a pipe, and only its first megabyte is kept to be read again"; }

void reason_line(std::string_view reason) { put(io.stdout_unit, "1X,A8,1X,A", "Reason =", reason); }

void write_reason_line(int32_t unit) {
    const int error = unit_write_error(unit);
    if (error != 0) reason_line(system_error_words(error));
}

}  // namespace console
