#include "console/units.hpp"

#include "console/input.hpp"
#include "console/open_reason.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace console {

namespace {

constexpr int kMaxUnit = 100;
constexpr std::size_t kInBuffer = 1 << 20;
// A line that goes on past this many bytes is no text line: passing over
// its rest fails there and the file counts as ended, so that a file that
// never ends its line (a device such as /dev/zero) cannot hold a reader for
// ever, and nothing of such a line is ever read as a line of its own.
constexpr int64_t kMaxLineBytes = int64_t{1} << 30;

struct Unit {
    enum class Kind { none, std_in, std_out, file_in, file_out, text_in, string_out };
    Kind kind = Kind::none;
    std::FILE* fp = nullptr;
    std::string path;
    bool failed = false;
    // The errno value of the first failed write, flush or close of output
    // while `failed`; after a close, what the failed unit kept.
    int write_error = 0;
    // Buffered input of files, texts and the standard input.
    std::vector<char> buf;
    std::vector<char> outbuf;  // the output buffer of a file, owned by the unit
    std::size_t pos = 0, len = 0;
    bool at_end = false;
    bool first_line = true;  // the next line read is the file's first
    bool skip_rest = false;  // the rest of a cut line is still to be passed over
    bool rests_at_once = false;  // the rest of a cut line is passed over as it is read
    int64_t line_bytes = 0;  // bytes of that line read so far
    bool cut = false;        // the last line read was longer than what was kept
    bool wait_checked = false;  // the next read was looked at: the input-wait hook ran if it waits
    // A file that cannot seek (a named pipe) is not read again by going back:
    // its buffer keeps its bytes from the first, as long as they fit
    // (buf[0, len) is then the file from its first byte), and a rewind starts
    // again from them.
    bool start_in_buffer = false;
    std::string line;  // a line that spans two buffer fills
    std::string* sink = nullptr;
    int64_t handed = 0;       // bytes handed to an output file
    int64_t start_offset = 0;  // the file's position when it was opened
};

std::array<Unit, kMaxUnit> g_units;
bool g_initialised = false;

void init_defaults() {
    if (g_initialised) return;
    g_initialised = true;
    g_units[5].kind = Unit::Kind::std_in;
    g_units[5].fp = stdin;
    // The standard input is read as a file is, with two differences: the
    // keyboard gives whole lines, so the rest of a long answer is passed over
    // with it, and a byte-order mark is a file's, not an answer's.
    g_units[5].rests_at_once = true;
    g_units[5].first_line = false;
    g_units[6].kind = Unit::Kind::std_out;
    g_units[6].fp = stdout;
}

Unit* unit_of(int32_t unit) {
    init_defaults();
    if (unit < 0 || unit >= kMaxUnit) return nullptr;
    return &g_units[static_cast<std::size_t>(unit)];
}

// Marks a unit's output as failed; the first failure's error number is
// kept (0, when the system gave none, counts as an I/O error).
void output_failed(Unit& u, int error) {
    if (!u.failed) u.write_error = error != 0 ? error : EIO;
    u.failed = true;
}

bool close_impl(Unit& u) {
    switch (u.kind) {
    case Unit::Kind::file_out:
        if (std::fflush(u.fp) != 0 || std::ferror(u.fp)) output_failed(u, errno);
        if (std::fclose(u.fp) != 0) output_failed(u, errno);
        break;
    case Unit::Kind::file_in:
        std::fclose(u.fp);
        break;
    case Unit::Kind::std_out:
        if (std::fflush(u.fp) != 0) output_failed(u, errno);
        break;
    default: break;
    }
    const bool ok = !u.failed;
    // The error number stays for the box that reports the failure.
    const int write_error = u.kind == Unit::Kind::file_out && u.failed ? u.write_error : 0;
    u = Unit{};
    u.write_error = write_error;
    return ok;
}

void (*input_wait_hook)() = nullptr;

// Whether a read of the descriptor returns at once: bytes have arrived, or
// the input has ended or failed. A poll that fails counts as a wait.
bool input_arrived(int fd) {
    pollfd p{fd, POLLIN, 0};
    while (true) {
        const int n = ::poll(&p, 1, 0);
        if (n >= 0) return n > 0;
        if (errno != EINTR) return false;
    }
}

// Runs the input-wait hook when a read of the descriptor of the standard
// input or of a file unit is about to wait: nothing has arrived. Once for
// each read of the descriptor, and so for each wait: a step of the read
// that looks again (the line read, then its refill) neither runs the hook
// again nor polls again. A regular file is always ready: one poll for each
// buffer it fills, and only while there is a hook.
void run_hook_before_read(Unit& u) {
    if (!input_wait_hook || u.wait_checked || u.at_end) return;
    if (u.kind != Unit::Kind::std_in && u.kind != Unit::Kind::file_in) return;
    u.wait_checked = true;
    if (!input_arrived(::fileno(u.fp))) input_wait_hook();
}

// Before a line is read: when the unit holds nothing, its next step is a
// read of the descriptor.
void run_hook_if_waiting(Unit& u) {
    if (u.pos == u.len) run_hook_before_read(u);
}

// Reads what has arrived into the unit's buffer from `at` on, as much as it
// holds: a file gives a whole buffer, a pipe or a named pipe what its writer has
// written so far (an answer is read when it is written, not when a block
// has come), a keyboard a line. So a unit knows what it holds: only when
// it holds nothing and nothing has arrived does a read wait, and the
// input-wait hook runs just before. 0 at the end of the input or when the
// read fails (a file unit then counts as failed).
std::size_t read_arrived(Unit& u, std::size_t at) {
    const bool keyboard = u.kind == Unit::Kind::std_in;
    run_hook_before_read(u);
    ssize_t n = 0;
    do n = ::read(::fileno(u.fp), u.buf.data() + at, u.buf.size() - at);
    while (n < 0 && errno == EINTR);
    u.wait_checked = false;
    if (n < 0 && !keyboard) u.failed = true;
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// Reads more of a file after the bytes its buffer holds, while there is room
// for them; false at the end of the data or when the buffer is full.
bool top_up(Unit& u) {
    if (u.at_end || u.len >= u.buf.size()) return false;
    const std::size_t n = read_arrived(u, u.len);
    if (n == 0) {
        u.at_end = true;
        return false;
    }
    u.len += n;
    return true;
}

// Fills the input buffer of a file or the standard input; false at the end
// of the data (the end stays). A file that keeps its start adds to its
// buffer until it is full; from then on its start is gone.
bool refill(Unit& u) {
    if (u.kind == Unit::Kind::text_in) return false;
    if (u.pos < u.len) return true;
    if (u.at_end) return false;
    if (u.buf.size() < kInBuffer) u.buf.resize(kInBuffer);
    if (u.start_in_buffer) {
        if (u.len < u.buf.size()) return top_up(u);
        u.start_in_buffer = false;
    }
    const std::size_t n = read_arrived(u, 0);
    u.pos = 0;
    u.len = n;
    if (n == 0) {
        u.at_end = true;
        return false;
    }
    return true;
}

void strip_cr(std::string_view& v) {
    if (!v.empty() && v.back() == '\r') v.remove_suffix(1);
}

// The characters stored of a line read for a reader that uses `max_chars`:
// one more for a carriage return that ends it, dropped before the line is
// cut.
std::size_t stored_chars(std::size_t max_chars) {
    return std::min(max_chars, std::numeric_limits<std::size_t>::max() - 1) + 1;
}

// Spreadsheets and some editors start a UTF-8 text file with a byte-order
// mark; it is no part of the first line's data, so it is dropped from the
// file's first bytes before its first line is read. A file's first read
// holds the whole file or a megabyte of it; a pipe's writer may send the
// mark in pieces, so while what has come is the start of a mark, more is
// read after it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void strip_bom(Unit& u) {
    if (!u.first_line) return;
    u.first_line = false;
    if (!refill(u)) return;
    auto head = [&u] { return std::string_view(u.buf.data() + u.pos, u.len - u.pos); };
    while (head().size() < kByteOrderMark.size() && kByteOrderMark.starts_with(head()) && top_up(u)) {
    }
    if (head().starts_with(kByteOrderMark)) u.pos += kByteOrderMark.size();
}

// Ends a line read of the stored part `v` of a line: `whole` when it holds
// the whole line (so a carriage return at its end is the line's). The line
// is then cut to the reader's `max_chars`.
void finish_line(Unit& u, std::string_view& v, bool whole, std::size_t max_chars) {
    if (whole) strip_cr(v);
    u.cut = !whole || v.size() > max_chars;
    if (v.size() > max_chars) v = v.substr(0, max_chars);
}

bool is_leading_blank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view kBlankBlock = "                                                                ";
static_assert(kBlankBlock.size() == 64);

// A line of a file has gone on past kMaxLineBytes: the file ends there.
bool end_at_endless_line(Unit& u) {
    u.at_end = true;
    u.skip_rest = false;
    u.pos = u.len = 0;
    return false;
}

// Passes over the blanks and tabs that start a line of a file, without
// storing them. False when the file cannot be read or the blanks go on past
// kMaxLineBytes; at the end of the file `u.line_bytes` tells whether any
// were passed over.
bool skip_leading_blanks(Unit& u) {
    while (refill(u)) {
        const char* const data = u.buf.data();
        const std::size_t from = u.pos;
        // Runs of blanks a block at a time first: a line padded with a
        // gigabyte of them is passed over as fast as the rest of a line.
        while (u.len - u.pos >= kBlankBlock.size() &&
               std::memcmp(data + u.pos, kBlankBlock.data(), kBlankBlock.size()) == 0)
            u.pos += kBlankBlock.size();
        while (u.pos < u.len && is_leading_blank(data[u.pos])) ++u.pos;
        u.line_bytes += static_cast<int64_t>(u.pos - from);
        if (u.pos < u.len) return true;
        if (u.line_bytes > kMaxLineBytes) return end_at_endless_line(u);
    }
    return !u.failed;
}

// Passes over the rest of a cut line, up to and with its line feed; false
// when the file cannot be read or the line goes on past kMaxLineBytes.
bool skip_line_rest(Unit& u) {
    while (u.skip_rest) {
        if (!refill(u)) {
            u.skip_rest = false;
            return !u.failed;
        }
        const char* start = u.buf.data() + u.pos;
        const void* nl = std::memchr(start, '\n', u.len - u.pos);
        if (nl) {
            u.pos += static_cast<std::size_t>(static_cast<const char*>(nl) - start) + 1;
            u.skip_rest = false;
        } else {
            u.line_bytes += static_cast<int64_t>(u.len - u.pos);
            u.pos = u.len;
            if (u.line_bytes > kMaxLineBytes) return end_at_endless_line(u);
        }
    }
    return true;
}

// A line of a file or of the standard input, read through the unit's
// buffer: the rest of the line before it, when it was cut and not passed
// over yet, is passed over first.
ReadStatus read_buffered_line(Unit& u, std::string_view& line, std::size_t max_chars, LeadingBlanks leading) {
    if (!skip_line_rest(u)) return ReadStatus::error;
    strip_bom(u);
    u.line_bytes = 0;
    if (leading == LeadingBlanks::passed_over && !skip_leading_blanks(u)) return ReadStatus::error;
    const std::size_t keep = stored_chars(max_chars);
    u.line.clear();
    // A last line of blanks only, without a line feed, is a line.
    const bool blanks_passed = u.line_bytes > 0;
    bool carried = false;  // the stored part is in u.line, not in the buffer
    while (true) {
        if (!refill(u)) {
            if (u.failed) return ReadStatus::error;
            if (!carried && !blanks_passed) return ReadStatus::eof;
            line = u.line;  // last line without a line feed
            finish_line(u, line, true, max_chars);
            return ReadStatus::ok;
        }
        const char* start = u.buf.data() + u.pos;
        const std::size_t avail = u.len - u.pos;
        const std::size_t room = keep - u.line.size();
        // The line's stored part ends with `count` characters from the
        // buffer: a view of the buffer, or of the line carried over.
        auto stored = [&](std::size_t count) {
            if (!carried) return std::string_view(start, count);
            u.line.append(start, count);
            return std::string_view(u.line);
        };
        const void* nl = std::memchr(start, '\n', avail);
        if (nl) {
            const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
            u.pos += n + 1;
            line = stored(std::min(n, room));
            finish_line(u, line, n <= room, max_chars);
            return ReadStatus::ok;
        }
        if (avail > room) {
            // The line is longer than the reader can use: what it can is
            // kept, the rest is passed over at the next read (or now, on a
            // unit that passes it over at once).
            u.line_bytes += static_cast<int64_t>(u.line.size() + avail);
            line = stored(room);
            u.pos = u.len;
            u.skip_rest = true;
            if (u.rests_at_once) {
                // Passing over refills the buffer: the stored part is
                // kept in the unit's line first.
                if (!carried) u.line.assign(line);
                if (!skip_line_rest(u)) return ReadStatus::error;
                line = u.line;
            }
            finish_line(u, line, false, max_chars);
            return ReadStatus::ok;
        }
        u.line.append(start, avail);
        u.pos = u.len;
        carried = true;
    }
}

}  // namespace

void set_input_wait_hook(void (*hook)()) { input_wait_hook = hook; }

void show_question_before_read(int32_t unit) {
    if (Unit* u = unit_of(unit)) run_hook_if_waiting(*u);
    flush_unit(6);
}

bool open_unit(int32_t unit, const std::string& path, OpenStatus status, bool for_input, std::string& why) {
    Unit* u = unit_of(unit);
    if (!u || unit == 5 || unit == 6) {
        why = "unit not available";
        return false;
    }
    // A missing name means a missing folder for a file to create, a missing
    // file for one to read. An empty name is refused before anything is
    // done: the file open on the unit stays open.
    const bool creating = !for_input && status != OpenStatus::old_file;
    if (path.empty()) {
        why = open_failure_reason(ENOENT, path, creating);
        return false;
    }
    if (u->kind != Unit::Kind::none) close_impl(*u);
    int fd = -1;
    if (for_input) {
        if (status == OpenStatus::new_file) {
            why = "a file to read must exist";
            return false;
        }
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } else {
        int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
        switch (status) {
        case OpenStatus::old_file: flags = O_WRONLY | O_TRUNC | O_CLOEXEC; break;
        case OpenStatus::new_file: flags |= O_EXCL; break;
        case OpenStatus::replace:
        case OpenStatus::unknown: flags |= O_TRUNC; break;
        case OpenStatus::append: flags |= O_APPEND; break;
        }
        fd = ::open(path.c_str(), flags, 0644);
    }
    if (fd < 0) {
        why = open_failure_reason(errno, path, creating);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        why = open_failure_reason(EISDIR, path, creating);
        return false;
    }
    std::FILE* fp = ::fdopen(fd, for_input ? "r" : (status == OpenStatus::append ? "a" : "w"));
    if (!fp) {
        why = open_failure_reason(errno, path, creating);
        ::close(fd);
        return false;
    }
    u->kind = for_input ? Unit::Kind::file_in : Unit::Kind::file_out;
    u->fp = fp;
    u->path = path;
    u->failed = false;
    u->first_line = true;
    u->handed = 0;
    u->start_in_buffer = for_input && ::lseek(fd, 0, SEEK_CUR) < 0;
    // Appended data starts at the end of what the file holds.
    u->start_offset = status == OpenStatus::append ? static_cast<int64_t>(st.st_size) : 0;
    if (!for_input) {
        u->outbuf.resize(1 << 16);
        std::setvbuf(fp, u->outbuf.data(), _IOFBF, u->outbuf.size());
    }
    return true;
}

bool close_unit(int32_t unit) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    if (u->kind == Unit::Kind::std_in || u->kind == Unit::Kind::std_out) return true;
    return close_impl(*u);
}

bool unit_is_open(int32_t unit) {
    Unit* u = unit_of(unit);
    return u && u->kind != Unit::Kind::none;
}

std::string unit_file_name(int32_t unit) {
    Unit* u = unit_of(unit);
    if (!u || u->path.empty()) return {};
    // Absolute, but as the user named it: a symbolic link keeps its own name
    // (resolving it would record the target's name instead).
    if (u->path.front() == '/') return u->path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return u->path;
    std::string full(cwd);
    if (full.back() != '/') full += '/';
    return full + u->path;
}

namespace {
// The program is single-threaded: the stream locks are not needed.
void write_bytes(Unit& u, std::string_view text, bool line_feed) {
    switch (u.kind) {
    case Unit::Kind::file_out:
        u.handed += static_cast<int64_t>(text.size()) + (line_feed ? 1 : 0);
        [[fallthrough]];
    case Unit::Kind::std_out:
        if (::fwrite_unlocked(text.data(), 1, text.size(), u.fp) != text.size() ||
            (line_feed && ::fputc_unlocked('\n', u.fp) == EOF))
            output_failed(u, errno);
        break;
    case Unit::Kind::string_out:
        u.sink->append(text);
        if (line_feed) u.sink->push_back('\n');
        break;
    default:
        output_failed(u, EBADF);
        break;
    }
}
}  // namespace

void write_line(int32_t unit, std::string_view line) {
    if (Unit* u = unit_of(unit)) write_bytes(*u, line, true);
}

void write_lines(int32_t unit, std::string_view text) {
    if (Unit* u = unit_of(unit)) write_bytes(*u, text, false);
}

bool unit_failed(int32_t unit) {
    Unit* u = unit_of(unit);
    return !u || u->failed;
}

int unit_write_error(int32_t unit) {
    const Unit* u = unit_of(unit);
    if (!u) return EBADF;
    switch (u->kind) {
    case Unit::Kind::none: return u->write_error;  // kept by the close, or of a write to no file
    case Unit::Kind::file_out:
    case Unit::Kind::std_out: return u->failed ? u->write_error : 0;
    default: return 0;
    }
}

bool flush_unit(int32_t unit) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    if (u->kind == Unit::Kind::std_out || u->kind == Unit::Kind::file_out) {
        if (std::fflush(u->fp) != 0 || std::ferror(u->fp)) output_failed(*u, errno);
    }
    return !u->failed;
}

int64_t unit_bytes_handed(int32_t unit) {
    Unit* u = unit_of(unit);
    return u && u->kind == Unit::Kind::file_out ? u->handed : 0;
}

int64_t unit_bytes_on_file(int32_t unit) {
    Unit* u = unit_of(unit);
    if (!u || u->kind != Unit::Kind::file_out) return -1;
    // The system's position of the file counts what it accepted; the
    // stream's own position would count what is still buffered.
    const off_t at = ::lseek(::fileno(u->fp), 0, SEEK_CUR);
    if (at < 0) return -1;
    return std::max<int64_t>(0, static_cast<int64_t>(at) - u->start_offset);
}

void flush_all_units() {
    init_defaults();
    for (int k = 0; k < kMaxUnit; ++k) {
        Unit& u = g_units[static_cast<std::size_t>(k)];
        if (u.kind == Unit::Kind::std_out || u.kind == Unit::Kind::file_out) flush_unit(k);
    }
}

ReadStatus read_line_view(int32_t unit, std::string_view& line, std::size_t max_chars, LeadingBlanks leading) {
    Unit* u = unit_of(unit);
    if (!u) return ReadStatus::error;
    switch (u->kind) {
    case Unit::Kind::std_in: {
        // The console is flushed before the keyboard is read, so questions
        // show first (not before every line of a data file: that is the
        // reader's hot path). When the program is going to wait, the hook
        // runs before that: whoever reads the question sees the picture
        // drawn before it.
        run_hook_if_waiting(*u);
        flush_unit(6);
        return read_buffered_line(*u, line, max_chars, leading);
    }
    case Unit::Kind::file_in: return read_buffered_line(*u, line, max_chars, leading);
    case Unit::Kind::text_in: {
        if (u->pos >= u->len) return ReadStatus::eof;
        if (leading == LeadingBlanks::passed_over) {
            while (u->pos < u->len && is_leading_blank(u->buf[u->pos])) ++u->pos;
        }
        const char* start = u->buf.data() + u->pos;
        const void* nl = std::memchr(start, '\n', u->len - u->pos);
        const std::size_t n = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) : u->len - u->pos;
        line = std::string_view(start, n);
        u->pos += n + (nl ? 1 : 0);
        finish_line(*u, line, true, max_chars);
        return ReadStatus::ok;
    }
    default: return ReadStatus::error;
    }
}

ReadStatus read_line(int32_t unit, std::string& line, std::size_t max_chars, LeadingBlanks leading) {
    std::string_view v;
    const ReadStatus s = read_line_view(unit, v, max_chars, leading);
    if (s == ReadStatus::ok) line.assign(v);
    else line.clear();
    return s;
}

void pass_over_cut_lines_at_once(int32_t unit) {
    Unit* u = unit_of(unit);
    if (u && u->kind == Unit::Kind::file_in) u->rests_at_once = true;
}

void give_back_unread_input() {
    Unit* u = unit_of(5);
    if (!u || u->kind != Unit::Kind::std_in || u->pos >= u->len) return;
    // A file goes back to just after the last line read; a pipe or a
    // terminal cannot, and the seek fails without harm.
    const off_t unread = static_cast<off_t>(u->len - u->pos);
    if (::lseek(::fileno(u->fp), -unread, SEEK_CUR) >= 0) u->pos = u->len;
}

bool line_was_cut(int32_t unit) {
    const Unit* u = unit_of(unit);
    return u && u->cut;
}

bool rewind_unit(int32_t unit) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    if (u->kind == Unit::Kind::file_in) {
        if (u->start_in_buffer) {
            // A pipe whose bytes from the first are all in the buffer: they
            // are read again from there (to its end, when it has ended).
            u->pos = 0;
        } else if (::lseek(::fileno(u->fp), 0, SEEK_SET) < 0) {
            // A pipe whose start is gone: nothing more is read of it, rather
            // than lines from wherever it stands taken for its first ones.
            u->failed = true;
            u->at_end = true;
            u->first_line = false;
            u->skip_rest = false;
            u->pos = u->len = 0;
            return false;
        } else {
            u->pos = u->len = 0;
            u->at_end = false;
        }
        u->first_line = true;
        u->skip_rest = false;
        u->cut = false;
        return true;
    }
    if (u->kind == Unit::Kind::text_in) {
        u->pos = 0;
        u->cut = false;
        return true;
    }
    return false;
}

void attach_input_text(int32_t unit, std::string text) {
    Unit* u = unit_of(unit);
    if (!u) return;
    if (u->kind != Unit::Kind::none && u->kind != Unit::Kind::std_in) close_impl(*u);
    *u = Unit{};
    u->kind = Unit::Kind::text_in;
    u->buf.assign(text.begin(), text.end());
    u->len = u->buf.size();
    u->path = "(text)";
}

void attach_output_string(int32_t unit, std::string* sink) {
    Unit* u = unit_of(unit);
    if (!u) return;
    if (u->kind == Unit::Kind::std_out) std::fflush(u->fp);
    else if (u->kind != Unit::Kind::none) close_impl(*u);
    *u = Unit{};
    u->kind = Unit::Kind::string_out;
    u->sink = sink;
}

void reset_units() {
    init_defaults();
    for (int k = 0; k < kMaxUnit; ++k) {
        Unit& u = g_units[static_cast<std::size_t>(k)];
        if (u.kind != Unit::Kind::none && u.kind != Unit::Kind::std_in && u.kind != Unit::Kind::std_out)
            close_impl(u);
        u = Unit{};  // what a closed unit kept of a failed write included
    }
    g_initialised = false;
    init_defaults();
    reset_input_state();
}

}  // namespace console
