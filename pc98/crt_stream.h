// The inside of the C library's streams, shared by its source files: the FILE record
// over a DOS handle and the machine's set of open streams.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "crt.h"
#include "machine.h"

namespace pc98 {
class DosFileSystem;
}

namespace pc98::crt {

struct FILE {
    enum class Op { None, Read, Write };

    DosFileSystem* fs = nullptr;  // of the machine the stream belongs to
    uint16_t handle = 0;
    bool open = true;
    bool can_read = false, can_write = false;
    bool append = false;      // every write goes to the end of the file
    bool text = true;         // CR LF on disk, '\n' in the program; Ctrl-Z ends the file
    bool unbuffered = false;  // written through at the end of every call (the console)
    bool eof = false, error = false;
    Op op = Op::None;
    int unget = -1;  // a byte pushed back by ungetc
    int temp = -1;   // of fopen_temp: the file system's temporary file
    // Raw bytes as on disk: when reading, buf[pos, len) is still to be read; when
    // writing, buf[0, len) is still to be written.
    std::vector<uint8_t> buf;
    size_t pos = 0, len = 0;
};

// The streams of one machine; closing them with the machine frees what a program left.
class Streams : public Component {
public:
    explicit Streams(Machine& m);
    ~Streams() override;

    Machine& machine() { return m_; }
    FILE* std_stream(int n) { return std_[size_t(n)].get(); }
    FILE* add(std::unique_ptr<FILE> f);
    void release(FILE* f);  // frees a closed stream (the standard ones stay)
    // Flushes every stream; with `close`, also closes and frees all but the standard ones.
    void flush_all(bool close);

private:
    Machine& m_;
    std::array<std::unique_ptr<FILE>, 3> std_;
    std::vector<std::unique_ptr<FILE>> files_;
};

// The streams of the current machine, made at first use.
Streams& streams();

// Writes the pending bytes of a stream to its handle; false on a write error.
bool flush_write(FILE* f);

}  // namespace pc98::crt
