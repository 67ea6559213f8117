// Buffered streams over DOS handles: opening, reading and writing with the text mode's
// line ends, positioning, and the machine's set of streams.
#include <algorithm>
#include <cstring>
#include <string>

#include "crt_stream.h"
#include "dos.h"
#include "dos_files.h"

namespace pc98::crt {

namespace {

// The standard streams hand the console what a DOS C library's would; a disk file's
// buffer is larger so that a file costs few host calls (what reaches the file is the same).
constexpr size_t kDeviceBufferSize = 512;
constexpr size_t kFileBufferSize = 16384;
constexpr uint8_t kCtrlZ = 0x1A;

DosFileSystem& fs() { return streams().machine().files(); }

std::unique_ptr<FILE> make_stream(DosFileSystem& fs, uint16_t handle, bool read, bool write,
                                  bool unbuffered, size_t buffer_size = kDeviceBufferSize) {
    auto f = std::make_unique<FILE>();
    f->fs = &fs;
    f->handle = handle;
    f->can_read = read;
    f->can_write = write;
    f->unbuffered = unbuffered;
    f->buf.resize(buffer_size);
    return f;
}

// The program's position in the file: the handle's, less what is buffered but unread,
// plus what is buffered but unwritten.
bool logical_position(FILE* f, uint32_t& at) {
    if (f->fs->seek(f->handle, kSeekCur, 0, at) != kDosOk) return false;
    if (f->op == FILE::Op::Read) at -= uint32_t(f->len - f->pos + (f->unget >= 0 ? 1 : 0));
    if (f->op == FILE::Op::Write) at += uint32_t(f->len);
    return true;
}

// Ends a run of reads before a write, or the other way round, as fseek would.
bool switch_to(FILE* f, FILE::Op op) {
    if (f->op == op || f->op == FILE::Op::None) {
        f->op = op;
        return true;
    }
    uint32_t at = 0;
    if (f->op == FILE::Op::Write && !flush_write(f)) return false;
    if (f->op == FILE::Op::Read) {
        if (!logical_position(f, at) ||
            f->fs->seek(f->handle, kSeekSet, int32_t(at), at) != kDosOk)
            return false;
        f->pos = f->len = 0;
        f->unget = -1;
    }
    f->op = op;
    return true;
}

bool fill(FILE* f) {
    if (f->handle == 0) fflush(stdout_stream());  // a prompt shows before the console read
    uint16_t got = 0;
    if (f->fs->read(f->handle, f->buf.data(), uint16_t(f->buf.size()), got) != kDosOk) {
        f->error = true;
        return false;
    }
    f->pos = 0;
    f->len = got;
    return got > 0;
}

int raw_get(FILE* f) {
    if (f->pos == f->len && !fill(f)) return kEOF;
    return f->buf[f->pos++];
}

bool raw_put(FILE* f, uint8_t b) {
    if (f->len == f->buf.size() && !flush_write(f)) return false;
    f->buf[f->len++] = b;
    return true;
}

bool writable(FILE* f) {
    if (!f || !f->open || !f->can_write) {
        if (f) f->error = true;
        return false;
    }
    if (switch_to(f, FILE::Op::Write)) return true;
    f->error = true;
    return false;
}

// Puts bytes as the program writes them; the text mode turns '\n' into CR LF.
bool put_bytes(FILE* f, const uint8_t* p, size_t n) {
    if (!f->text) {  // the bytes as they are: a buffer's worth at a time
        for (size_t i = 0; i < n;) {
            if (f->len == f->buf.size() && !flush_write(f)) return false;
            size_t k = std::min(n - i, f->buf.size() - f->len);
            std::memcpy(f->buf.data() + f->len, p + i, k);
            f->len += k;
            i += k;
        }
        return true;
    }
    for (size_t i = 0; i < n; ++i) {
        if (p[i] == '\n' && !raw_put(f, '\r')) return false;
        if (!raw_put(f, p[i])) return false;
    }
    return true;
}

// The end of one call of the program: an unbuffered stream writes through.
bool end_call(FILE* f, bool ok) {
    if (ok && f->unbuffered) ok = flush_write(f);
    if (!ok) f->error = true;
    return ok;
}

struct Mode {
    bool ok = false, read = false, write = false, append = false, create = false,
         truncate = false, text = true;
};

Mode parse_mode(const char* mode) {
    Mode m;
    if (!mode) return m;
    switch (mode[0]) {
    case 'r': m.read = true; break;
    case 'w': m.write = m.create = m.truncate = true; break;
    case 'a': m.write = m.create = m.append = true; break;
    default: return m;
    }
    for (const char* p = mode + 1; *p; ++p) {
        if (*p == '+') m.read = m.write = true;
        else if (*p == 'b') m.text = false;
        else if (*p == 't') m.text = true;
        else return m;
    }
    m.ok = true;
    return m;
}

}  // namespace

Streams::Streams(Machine& m) : m_(m) {
    std_[0] = make_stream(m.files(), 0, true, false, false);
    std_[1] = make_stream(m.files(), 1, false, true, true);
    std_[2] = make_stream(m.files(), 2, false, true, true);
}

Streams::~Streams() {
    // The machine ends: what a program left open is written out and closed.
    for (auto& f : files_) {
        if (!f->open) continue;
        flush_write(f.get());
        f->fs->close(f->handle);
    }
}

FILE* Streams::add(std::unique_ptr<FILE> f) {
    files_.push_back(std::move(f));
    return files_.back().get();
}

void Streams::release(FILE* f) {
    auto it = std::find_if(files_.begin(), files_.end(), [f](auto& p) { return p.get() == f; });
    if (it != files_.end()) files_.erase(it);
}

void Streams::flush_all(bool close) {
    for (auto& f : std_) fflush(f.get());
    for (auto& f : files_) fflush(f.get());
    if (!close) return;
    while (!files_.empty()) fclose(files_.back().get());
}

Streams& streams() {
    Machine& m = pc98::machine();
    if (auto* s = m.find<Streams>()) return *s;
    return m.attach(std::make_unique<Streams>(m));
}

bool flush_write(FILE* f) {
    if (f->op != FILE::Op::Write || f->len == 0) return true;
    uint32_t end = 0;
    if (f->append) f->fs->seek(f->handle, kSeekEnd, 0, end);
    uint16_t done = 0;
    uint16_t err = f->fs->write(f->handle, f->buf.data(), uint16_t(f->len), done);
    bool ok = err == kDosOk && done == f->len;
    f->len = 0;
    if (!ok) f->error = true;
    return ok;
}

FILE* stdin_stream() { return streams().std_stream(0); }
FILE* stdout_stream() { return streams().std_stream(1); }

FILE* fopen(const char* dos_name, const char* mode) {
    Mode md = parse_mode(mode);
    if (!md.ok || !dos_name) return nullptr;
    uint16_t handle = 0;
    uint16_t err = md.truncate ? fs().create(dos_name, 0, handle)
                               : fs().open(dos_name, md.read && md.write ? 2 : md.read ? 0 : 1,
                                           handle);
    if (err == kDosFileNotFound && md.create) err = fs().create(dos_name, 0, handle);
    if (err != kDosOk) return nullptr;
    auto f = make_stream(fs(), handle, md.read, md.write, false, kFileBufferSize);
    f->text = md.text;
    f->append = md.append;
    uint32_t at = 0;
    if (md.append) f->fs->seek(handle, kSeekEnd, 0, at);
    return streams().add(std::move(f));
}

FILE* fopen_temp(const char* dos_name, const char* mode) {
    Mode md = parse_mode(mode);
    if (!md.ok || !md.truncate || !dos_name) return nullptr;
    uint16_t handle = 0;
    int temp = -1;
    if (fs().create_temp(dos_name, handle, temp) != kDosOk) return nullptr;
    auto f = make_stream(fs(), handle, md.read, true, false, kFileBufferSize);
    f->text = md.text;
    f->temp = temp;
    return streams().add(std::move(f));
}

int fclose(FILE* f) {
    if (!f || !f->open) return kEOF;
    bool ok = flush_write(f);
    ok = f->fs->close(f->handle) == kDosOk && ok;
    if (f->temp >= 0) f->fs->end_temp(f->temp, false);
    f->open = false;
    streams().release(f);
    return ok ? 0 : kEOF;
}

int fclose_temp(FILE* f, bool keep) {
    if (!f || !f->open || f->temp < 0) return kEOF;
    DosFileSystem* files = f->fs;
    const int temp = f->temp;
    f->temp = -1;  // ended here rather than by fclose
    keep = fclose(f) == 0 && keep;
    return files->end_temp(temp, keep) == kDosOk && keep ? 0 : kEOF;
}

int fgetc(FILE* f) {
    if (!f || !f->open || !f->can_read) {
        if (f) f->error = true;
        return kEOF;
    }
    if (!switch_to(f, FILE::Op::Read)) {
        f->error = true;
        return kEOF;
    }
    if (f->unget >= 0) {
        int c = f->unget;
        f->unget = -1;
        return c;
    }
    // A file's end stays; the console is asked again, so that every read at the end of
    // standard input ends a prompt's line that was written since.
    if (f->eof && f->handle != 0) return kEOF;
    int c = raw_get(f);
    if (c == kEOF || (f->text && c == kCtrlZ)) {
        if (c == kCtrlZ) --f->pos;  // it stays, so every later read ends there too
        f->eof = true;
        return kEOF;
    }
    if (f->text && c == '\r') {
        int next = raw_get(f);
        if (next == '\n') return '\n';
        if (next != kEOF) --f->pos;  // a lone CR stays a CR
    }
    return c;
}

int ungetc(int c, FILE* f) {
    if (c == kEOF || !f || !f->open || f->unget >= 0) return kEOF;
    f->unget = uint8_t(c);
    f->eof = false;
    return f->unget;
}

char* fgets(char* buf, int n, FILE* f) {
    if (!buf || n <= 0) return nullptr;
    int i = 0;
    while (i < n - 1) {
        int c = fgetc(f);
        if (c == kEOF) break;
        buf[i++] = char(c);
        if (c == '\n') break;
    }
    buf[i] = '\0';
    return i == 0 || (f && f->error) ? nullptr : buf;
}

size_t fread(void* buf, size_t size, size_t count, FILE* f) {
    if (size == 0 || count == 0) return 0;
    auto* out = static_cast<uint8_t*>(buf);
    size_t total = size * count, i = 0;
    // A binary stream gives its buffer's bytes a run at a time; a text stream reads as
    // fgetc does, for its CR LF and Ctrl-Z.
    if (f && f->open && f->can_read && !f->text && f->unget < 0 && !f->eof) {
        if (!switch_to(f, FILE::Op::Read)) {
            f->error = true;
            return 0;
        }
        while (i < total) {
            if (f->pos == f->len && !fill(f)) {
                f->eof = true;
                break;
            }
            size_t k = std::min(total - i, f->len - f->pos);
            std::memcpy(out + i, f->buf.data() + f->pos, k);
            f->pos += k;
            i += k;
        }
        return i / size;
    }
    for (; i < total; ++i) {
        int c = fgetc(f);
        if (c == kEOF) break;
        out[i] = uint8_t(c);
    }
    return i / size;
}

int fputc(int c, FILE* f) {
    if (!writable(f)) return kEOF;
    uint8_t b = uint8_t(c);
    return end_call(f, put_bytes(f, &b, 1)) ? b : kEOF;
}

size_t fwrite(const void* buf, size_t size, size_t count, FILE* f) {
    if (size == 0 || count == 0 || !writable(f)) return 0;
    return end_call(f, put_bytes(f, static_cast<const uint8_t*>(buf), size * count)) ? count : 0;
}

int fputs(const char* s, FILE* f) {
    if (!writable(f)) return kEOF;
    return end_call(f, put_bytes(f, reinterpret_cast<const uint8_t*>(s), std::strlen(s))) ? 0
                                                                                         : kEOF;
}

int fflush(FILE* f) {
    if (!f) {
        streams().flush_all(false);
        return 0;
    }
    if (!f->open) return kEOF;
    return flush_write(f) ? 0 : kEOF;
}

int fseek(FILE* f, long offset, int whence) {
    if (!f || !f->open || whence < kSeekSet || whence > kSeekEnd) return -1;
    if (!flush_write(f)) return -1;
    uint32_t at = 0;
    if (whence == kSeekCur) {
        if (!logical_position(f, at)) return -1;
        offset += long(at);
        whence = kSeekSet;
    }
    if (f->fs->seek(f->handle, uint8_t(whence), int32_t(offset), at) != kDosOk) return -1;
    f->pos = f->len = 0;
    f->unget = -1;
    f->eof = false;
    f->op = FILE::Op::None;
    return 0;
}

long ftell(FILE* f) {
    uint32_t at = 0;
    if (!f || !f->open || !logical_position(f, at)) return -1;
    return long(at);
}

int feof(FILE* f) { return f && f->eof ? 1 : 0; }
int ferror(FILE* f) { return f && f->error ? 1 : 0; }
void clearerr(FILE* f) {
    if (f) f->eof = f->error = false;
}

}  // namespace pc98::crt
