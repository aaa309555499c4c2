// The pages of a damaged file read as they lie on disk: the walk of a table's b-tree and the rows
// of a leaf taken apart, by SQLite's file format (see paginas.h).
#include "platform/db/paginas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trelvanto::db {

namespace {

std::uint32_t Big16(const unsigned char* b) { return (std::uint32_t{b[0]} << 8) | b[1]; }
std::uint32_t Big32(const unsigned char* b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

// A variable-length integer of the file format at `p`, which must end before `end`: its length
// in bytes, or 0 when it runs past `end`.
int Varint(const unsigned char* p, const unsigned char* end, std::uint64_t& v) {
    v = 0;
    for (int i = 0; i < 8; ++i) {
        if (p + i >= end) return 0;
        v = (v << 7) | (p[i] & 0x7F);
        if ((p[i] & 0x80) == 0) return i + 1;
    }
    if (p + 8 >= end) return 0;
    v = (v << 8) | p[8];
    return 9;
}

constexpr unsigned char kInteriorTable = 0x05, kLeafTable = 0x0D;
// No b-tree of a file this size is deeper: a deeper one goes round in circles.
constexpr int kDeepest = 40;

// A cell of a table leaf page: its row id and where its payload lies.
struct LeafCell {
    std::int64_t rowid = 0;
    std::uint64_t payload = 0;  // bytes of the record, here and on overflow pages
    std::uint32_t start = 0;    // offset of the payload's part on the page
    std::uint32_t local = 0;    // bytes of it on the page
    std::uint32_t overflow = 0; // first overflow page, 0 when there is none
};

// How many bytes of a payload of `p` bytes a table leaf keeps on the page (the rest goes to
// overflow pages), by the file format's rule.
std::uint32_t LocalPayload(std::uint64_t p, std::uint32_t usable) {
    const std::uint64_t x = usable - 35;
    if (p <= x) return static_cast<std::uint32_t>(p);
    const std::uint64_t m = ((usable - 12) * 32 / 255) - 23;
    const std::uint64_t k = m + ((p - m) % (usable - 4));
    return static_cast<std::uint32_t>(k <= x ? k : m);
}

// The cell at `offset` of a leaf page whose cell pointers end at `first`; nothing when it does
// not lie inside the page.
std::optional<LeafCell> ParseLeafCell(const std::vector<unsigned char>& b, std::uint32_t offset, std::uint32_t first,
                                      std::uint32_t usable) {
    if (offset < first || offset >= usable) return std::nullopt;
    const unsigned char* p = b.data() + offset;
    const unsigned char* end = b.data() + usable;
    LeafCell c;
    std::uint64_t key = 0;
    const int n1 = Varint(p, end, c.payload);
    if (n1 == 0) return std::nullopt;
    const int n2 = Varint(p + n1, end, key);
    if (n2 == 0) return std::nullopt;
    c.rowid = static_cast<std::int64_t>(key);
    c.start = offset + static_cast<std::uint32_t>(n1 + n2);
    // A payload larger than SQLite ever writes is no payload.
    if (c.payload > 0x7FFFFF00u) return std::nullopt;
    c.local = LocalPayload(c.payload, usable);
    const std::uint64_t stop = std::uint64_t{c.start} + c.local + (c.local < c.payload ? 4 : 0);
    if (stop > usable) return std::nullopt;
    if (c.local < c.payload) c.overflow = Big32(b.data() + c.start + c.local);
    return c;
}

struct Bounds {
    std::optional<std::int64_t> lo;  // every key above it
    std::optional<std::int64_t> hi;  // every key at most it
    bool Holds(std::int64_t k) const { return (!lo || k > *lo) && (!hi || k <= *hi); }
};

// The cells of a table leaf page, each checked against the page. `intact` tells whether every
// cell lies inside the page and the keys rise inside `bounds`.
std::vector<LeafCell> LeafCells(const std::vector<unsigned char>& b, std::uint32_t header, std::uint32_t usable,
                                const Bounds& bounds, bool& intact) {
    std::vector<LeafCell> cells;
    const std::uint32_t n = Big16(b.data() + header + 3);
    const std::uint32_t first = header + 8 + 2 * n;
    intact = first <= usable;
    if (!intact) return cells;
    std::optional<std::int64_t> previous;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::optional<LeafCell> c = ParseLeafCell(b, Big16(b.data() + header + 8 + 2 * i), first, usable);
        if (!c || !bounds.Holds(c->rowid)) {
            intact = false;
            continue;
        }
        if (previous && c->rowid <= *previous) intact = false;
        previous = c->rowid;
        cells.push_back(*c);
    }
    return cells;
}

}  // namespace

PageFile::PageFile(const std::string& path) {
    std::uint64_t size = 0;
#ifndef _WIN32
    // One descriptor, read with pread: any thread may read at once, and it stays open as long as
    // the object (closing a descriptor of a file drops the locks the process holds on it).
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return;
    size = static_cast<std::uint64_t>(st.st_size);
#else
    stream_.open(path, std::ios::binary);
    if (!stream_) return;
    stream_.seekg(0, std::ios::end);
    size = static_cast<std::uint64_t>(stream_.tellg());
    fd_ = 0;
#endif
    unsigned char h[100];
    if (!ReadAt(0, h, sizeof h) || std::memcmp(h, "SQLite format 3", 16) != 0) return;
    pageSize_ = Big16(h + 16) == 1 ? 65536 : Big16(h + 16);
    if (pageSize_ < 512 || pageSize_ > 65536 || (pageSize_ & (pageSize_ - 1)) != 0) return;
    usable_ = pageSize_ - h[20];
    if (usable_ < 480) return;
    const std::uint32_t enc = Big32(h + 56);
    encoding_ = enc == 2 ? SQLITE_UTF16LE : enc == 3 ? SQLITE_UTF16BE : SQLITE_UTF8;
    std::uint64_t pages = size / pageSize_;
    // The header's count of pages holds when it was written with the file's change counter;
    // SQLite then reads no page beyond it.
    const std::uint32_t counted = Big32(h + 28);
    if (counted != 0 && Big32(h + 92) == Big32(h + 24)) pages = std::min<std::uint64_t>(pages, counted);
    pages_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(pages, 0xFFFFFFFEu));
}

PageFile::~PageFile() {
#ifndef _WIN32
    if (fd_ >= 0) ::close(fd_);
#endif
}

bool PageFile::ReadAt(std::uint64_t offset, unsigned char* into, std::size_t n) const {
#ifndef _WIN32
    return ::pread(fd_, into, n, static_cast<off_t>(offset)) == static_cast<ssize_t>(n);
#else
    const std::lock_guard<std::mutex> lock(reading_);
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset));
    stream_.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(n));
    return stream_.gcount() == static_cast<std::streamsize>(n);
#endif
}

bool PageFile::Read(std::uint32_t n, std::vector<unsigned char>& page) const {
    if (!Usable() || n < 1 || n > pages_) return false;
    page.resize(pageSize_);
    return ReadAt(static_cast<std::uint64_t>(n - 1) * pageSize_, page.data(), pageSize_);
}

TableTree WalkTable(const PageFile& file, std::uint32_t root, std::unordered_set<std::uint32_t>* shared) {
    TableTree tree;
    struct Visit {
        std::uint32_t page;
        Bounds bounds;
        bool pathIntact;
        int depth;
    };
    std::vector<Visit> stack{{root, {}, true, 0}};
    std::unordered_set<std::uint32_t> own;
    std::unordered_set<std::uint32_t>& seen = shared ? *shared : own;
    std::vector<unsigned char> b;
    while (!stack.empty()) {
        const Visit v = stack.back();
        stack.pop_back();
        const auto lost = [&] {
            tree.pagesLost = true;
            tree.unsure.push_back({v.bounds.lo, v.bounds.hi});
        };
        if (v.depth > kDeepest || !seen.insert(v.page).second || !file.Read(v.page, b)) {
            lost();
            continue;
        }
        const std::uint32_t header = v.page == 1 ? 100 : 0;
        const std::uint32_t usable = file.UsableSize();
        const unsigned char type = b[header];
        if (type == kLeafTable) {
            Leaf leaf;
            leaf.page = v.page;
            const std::vector<LeafCell> cells = LeafCells(b, header, usable, v.bounds, leaf.intact);
            leaf.pathIntact = v.pathIntact;
            for (const LeafCell& c : cells) leaf.keys.push_back(c.rowid);
            tree.leaves.push_back(std::move(leaf));
            continue;
        }
        if (type != kInteriorTable) {
            lost();
            continue;
        }
        tree.interior.push_back(v.page);
        // An interior page: its children in order, each with the keys its cells give it. A
        // cell outside the page, or keys that do not rise inside the page's own bounds, make
        // the page damaged: its children are still looked at (a seek by row id through it may
        // go astray, so only a look-up of each row is tried there), within the page's bounds.
        const std::uint32_t n = Big16(b.data() + header + 3);
        const std::uint32_t first = header + 12 + 2 * n;
        bool intact = first <= usable;
        struct Child {
            std::uint32_t page;
            std::optional<std::int64_t> key;
        };
        std::vector<Child> children;
        if (intact) {
            for (std::uint32_t i = 0; i < n; ++i) {
                const std::uint32_t at = Big16(b.data() + header + 12 + 2 * i);
                std::uint64_t key = 0;
                if (at < first || at + 4 >= usable || Varint(b.data() + at + 4, b.data() + usable, key) == 0) {
                    intact = false;
                    continue;
                }
                children.push_back({Big32(b.data() + at), static_cast<std::int64_t>(key)});
            }
            children.push_back({Big32(b.data() + header + 8), std::nullopt});
        }
        std::optional<std::int64_t> previous = v.bounds.lo;
        for (const Child& c : children)
            if (c.key) {
                if (!v.bounds.Holds(*c.key) || (previous && *c.key <= *previous)) intact = false;
                previous = c.key;
            }
        if (children.empty()) {
            lost();
            continue;
        }
        if (!intact) tree.unsure.push_back({v.bounds.lo, v.bounds.hi});
        // Pushed last child first, so that the leaves come out in the tree's order.
        for (std::size_t i = children.size(); i-- > 0;) {
            Bounds cb = v.bounds;
            if (intact) {
                if (i > 0) cb.lo = children[i - 1].key;
                if (children[i].key) cb.hi = children[i].key;
            }
            stack.push_back({children[i].page, cb, v.pathIntact && intact, v.depth + 1});
        }
    }
    return tree;
}

std::optional<std::unordered_set<std::uint32_t>> FreePages(const PageFile& file) {
    std::vector<unsigned char> b;
    if (!file.Read(1, b)) return std::nullopt;
    std::uint32_t trunk = Big32(b.data() + 32);
    const std::uint32_t count = Big32(b.data() + 36);
    std::unordered_set<std::uint32_t> free;
    const auto take = [&](std::uint32_t p) { return p >= 2 && p <= file.Pages() && free.insert(p).second; };
    while (trunk != 0) {
        if (!take(trunk) || !file.Read(trunk, b)) return std::nullopt;
        const std::uint32_t listed = Big32(b.data() + 4);
        if (listed > file.UsableSize() / 4 - 2) return std::nullopt;
        for (std::uint32_t i = 0; i < listed; ++i)
            if (!take(Big32(b.data() + 8 + 4 * i))) return std::nullopt;
        trunk = Big32(b.data());
    }
    if (free.size() != count) return std::nullopt;
    return free;
}

std::vector<Leaf> UnreachedLeaves(const PageFile& file, const std::unordered_set<std::uint32_t>& reached) {
    std::vector<unsigned char> b;
    if (!file.Read(1, b)) return {};
    // Pages that hold no b-tree: the one SQLite keeps for its locks (in files over a gigabyte),
    // and in a file that frees its pages as it goes, the maps of the pages' parents.
    std::unordered_set<std::uint32_t> special;
    const std::uint32_t pageSize = static_cast<std::uint32_t>(b.size());
    special.insert(0x40000000u / pageSize + 1);
    if (Big32(b.data() + 52) != 0)
        for (std::uint64_t m = 2; m <= file.Pages(); m += file.UsableSize() / 5 + 1) special.insert(static_cast<std::uint32_t>(m));
    std::vector<std::uint32_t> interior, leaves;
    std::unordered_set<std::uint32_t> children;  // pages an unreached interior page points to
    for (std::uint32_t p = 2; p <= file.Pages(); ++p) {
        if (reached.count(p) || special.count(p) || !file.Read(p, b)) continue;
        if (b[0] == kLeafTable) leaves.push_back(p);
        if (b[0] != kInteriorTable) continue;
        interior.push_back(p);
        const std::uint32_t n = Big16(b.data() + 3);
        if (12 + 2 * n > file.UsableSize()) continue;
        children.insert(Big32(b.data() + 8));
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t at = Big16(b.data() + 12 + 2 * i);
            if (at + 4 <= file.UsableSize()) children.insert(Big32(b.data() + at));
        }
    }
    // The tops of the unreached trees first (each page read by one walk at most, however the
    // trees point into each other), then the leaves left alone.
    std::vector<Leaf> found;
    std::unordered_set<std::uint32_t> taken, seen(reached);
    seen.insert(special.begin(), special.end());
    const auto keep = [&](const TableTree& t) {
        for (const Leaf& l : t.leaves)
            if (l.intact && !reached.count(l.page) && !special.count(l.page) && taken.insert(l.page).second)
                found.push_back(l);
    };
    for (const std::uint32_t p : interior)
        if (!children.count(p)) keep(WalkTable(file, p, &seen));
    for (const std::uint32_t p : leaves)
        if (!taken.count(p)) keep(WalkTable(file, p));
    std::sort(found.begin(), found.end(), [](const Leaf& a, const Leaf& c) { return a.page < c.page; });
    return found;
}

namespace {

// The bytes a value of serial type `t` takes in a record.
std::uint64_t SerialSize(std::uint64_t t) {
    static const std::uint64_t sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    return t < 12 ? sizes[t] : (t - 12) / 2;
}

std::int64_t SignedBig(const unsigned char* p, int n) {
    std::uint64_t v = (p[0] & 0x80) ? ~std::uint64_t{0} : 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}

// The serial types of a record of `payload` bytes from its header, which must lie within the
// first `available` bytes at `p`; false when the header is not whole there or does not account
// for exactly the record's bytes (SQLite refuses such a record).
bool RecordTypes(const unsigned char* p, std::uint64_t available, std::uint64_t payload, std::vector<std::uint64_t>& types,
                 std::uint64_t& headerSize) {
    types.clear();
    const int n = Varint(p, p + available, headerSize);
    if (n == 0 || headerSize < static_cast<std::uint64_t>(n) || headerSize > available || headerSize > 98307 ||
        headerSize > payload)
        return false;
    std::uint64_t body = 0;
    for (const unsigned char* h = p + n; h < p + headerSize;) {
        std::uint64_t t = 0;
        const int k = Varint(h, p + headerSize, t);
        if (k == 0 || t == 10 || t == 11) return false;
        types.push_back(t);
        body += SerialSize(t);
        if (body > payload) return false;
        h += k;
    }
    return headerSize + body == payload;
}

// Takes apart a record: its header of serial types, then the values.
bool Decode(const std::string& r, std::vector<StoredValue>& values) {
    values.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(r.data());
    std::vector<std::uint64_t> types;
    std::uint64_t at = 0;
    if (!RecordTypes(p, r.size(), r.size(), types, at)) return false;
    for (const std::uint64_t t : types) {
        const std::uint64_t size = SerialSize(t);
        const unsigned char* v = p + at;
        StoredValue s;
        if (t == 0) {
            s.type = SQLITE_NULL;
        } else if (t <= 6) {
            s.type = SQLITE_INTEGER;
            s.i = SignedBig(v, static_cast<int>(size));
        } else if (t == 7) {
            s.type = SQLITE_FLOAT;
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits = (bits << 8) | v[i];
            std::memcpy(&s.d, &bits, sizeof s.d);
        } else if (t == 8 || t == 9) {
            s.type = SQLITE_INTEGER;
            s.i = t == 9 ? 1 : 0;
        } else {
            s.type = t % 2 == 0 ? SQLITE_BLOB : SQLITE_TEXT;
            s.bytes.assign(reinterpret_cast<const char*>(v), static_cast<std::size_t>(size));
        }
        values.push_back(std::move(s));
        at += size;
    }
    return true;
}

// A table leaf's page read and its cells found (false when the page cannot be read or is no
// table leaf); `intact` says whether the cells' pointers and sizes all held.
bool ReadLeafCells(const PageFile& file, std::uint32_t page, std::vector<unsigned char>& b, std::vector<LeafCell>& cells,
                   bool& intact) {
    if (!file.Read(page, b)) return false;
    const std::uint32_t header = page == 1 ? 100 : 0;
    if (b[header] != kLeafTable) return false;
    cells = LeafCells(b, header, file.UsableSize(), {}, intact);
    return true;
}

}  // namespace

bool ReadLeafRows(const PageFile& file, std::uint32_t page,
                  const std::function<void(std::int64_t rowid, const std::vector<StoredValue>& values)>& row) {
    std::vector<unsigned char> b;
    bool intact = false;
    std::vector<LeafCell> cells;
    if (!ReadLeafCells(file, page, b, cells, intact)) return false;
    bool whole = intact;
    std::vector<unsigned char> o;
    std::vector<StoredValue> values;
    // No record is larger than the file: a cell that says otherwise is damaged (and must not
    // make the repair ask for gigabytes).
    const std::uint64_t largest = std::uint64_t{file.Pages()} * file.UsableSize();
    for (const LeafCell& c : cells) {
        if (c.payload > largest) {
            whole = false;
            continue;
        }
        std::string record(reinterpret_cast<const char*>(b.data() + c.start), c.local);
        // The rest of the record on its chain of overflow pages: each page once, each holding
        // the next page's number and then the record's bytes.
        std::unordered_set<std::uint32_t> chain;
        std::uint32_t next = c.overflow;
        bool ok = true;
        while (record.size() < c.payload) {
            if (next == 0 || !chain.insert(next).second || !file.Read(next, o)) {
                ok = false;
                break;
            }
            const std::size_t take = std::min<std::uint64_t>(c.payload - record.size(), file.UsableSize() - 4);
            record.append(reinterpret_cast<const char*>(o.data() + 4), take);
            next = Big32(o.data());
        }
        if (!ok || !Decode(record, values)) {
            whole = false;
            continue;
        }
        row(c.rowid, values);
    }
    return whole;
}

bool LeafRecordsWhole(const PageFile& file, std::uint32_t page) {
    std::vector<unsigned char> b;
    bool intact = false;
    std::vector<LeafCell> cells;
    if (!ReadLeafCells(file, page, b, cells, intact)) return false;
    std::vector<std::uint64_t> types;
    std::uint64_t headerSize = 0;
    for (const LeafCell& c : cells)
        if (!RecordTypes(b.data() + c.start, c.local, c.payload, types, headerSize)) return false;
    return intact;
}

std::optional<std::size_t> LeafWidth(const PageFile& file, std::uint32_t page) {
    std::optional<std::size_t> width;
    bool same = true;
    const bool whole = ReadLeafRows(file, page, [&](std::int64_t, const std::vector<StoredValue>& values) {
        if (width && *width != values.size()) same = false;
        width = values.size();
    });
    if (!whole || !same) return std::nullopt;
    return width;
}

}  // namespace trelvanto::db
