#include "console/open_reason.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "console/iocom.hpp"

namespace console {

namespace {

bool is_folder(std::string_view path) {
    struct stat st {};
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
    case ENOTDIR: return "a part of the name is not a folder";
    case EISDIR: return "it is a folder";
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
    case EFBIG:
    case EOVERFLOW: return "the file is too large";
    case ENXIO:
    case ENODEV: return "no device answers for the file";
    case EBUSY: return "the file is busy";
    case ENOMEM: return "there is not enough memory";
    case EINTR: return "the opening was interrupted";
    case EIO: return "the disk reported an error";
    case EINVAL: return "the name is not allowed there";
    default: break;
    }
    // Anything else in the system's own words, as a clause of the line.
    std::string words = std::strerror(error);
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}

std::string_view rewind_failure_reason() { return "it is a pipe, and only its first megabyte is kept to be read again"; }

void reason_line(std::string_view reason) { put(io.stdout_unit, "1X,A8,1X,A", "Reason =", reason); }

}  // namespace console
