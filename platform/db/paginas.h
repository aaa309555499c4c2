#pragma once
// The pages of a damaged file read as they lie on disk (paginas.cpp), for the repair: the table
// b-trees walked from their root page, each page checked on its own, and the rows of a page
// taken apart without SQLite. SQLite finds a row by comparing row ids on its way down the tree,
// and a damaged page with a wrong id in it sends it astray; the walk goes by the child pages'
// numbers instead, and trusts a page only when every one of its cells lies inside it and its
// row ids rise, within the bounds its parent gives it. What the walk finds is a function of the
// file's bytes alone.
#include <cstdint>
#include <functional>
#ifdef _WIN32
#include <fstream>
#include <mutex>
#endif
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace trelvanto::db {

// A file of SQLite pages, read with the sizes its header gives. Read only; any thread may use
// its own.
class PageFile {
public:
    explicit PageFile(const std::string& path);
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    bool Usable() const { return fd_ >= 0 && pages_ > 0; }
    std::uint32_t Pages() const { return pages_; }
    std::uint32_t UsableSize() const { return usable_; }
    int Encoding() const { return encoding_; }  // SQLITE_UTF8, SQLITE_UTF16LE or SQLITE_UTF16BE
    // The bytes of page `n` (from 1); false when it lies outside the file or cannot be read.
    bool Read(std::uint32_t n, std::vector<unsigned char>& page) const;

private:
    bool ReadAt(std::uint64_t offset, unsigned char* into, std::size_t n) const;

    int fd_ = -1;
#ifdef _WIN32
    mutable std::ifstream stream_;
    mutable std::mutex reading_;
#endif
    std::uint32_t pageSize_ = 0, usable_ = 0, pages_ = 0;
    int encoding_ = 1;
};

// A leaf page of a table's b-tree, in the order of the tree.
struct Leaf {
    std::uint32_t page = 0;
    // Every cell lies inside the page and the row ids rise, inside the bounds its parent gives.
    bool intact = false;
    // Every page above it is intact too: a seek by row id reaches it the way the walk did.
    bool pathIntact = false;
    // The row ids of the cells that lie inside the page, within the bounds; in the page's order.
    std::vector<std::int64_t> keys;
};

struct TableTree {
    std::vector<Leaf> leaves;
    // The interior pages the walk read (its leaves' pages are in `leaves`).
    std::vector<std::uint32_t> interior;
    // Pages of the tree that were no pages of it (a number outside the file, a page met twice,
    // an interior page that cannot be read): what lay below them is not among the leaves.
    bool pagesLost = false;
    // The row ids (above `above`, at most `upTo`; either may be open) that such pages, and
    // damaged interior pages, held: rows there may still be found by a look-up of their id.
    struct Range {
        std::optional<std::int64_t> above, upTo;
    };
    std::vector<Range> unsure;
};

// Walks the table b-tree whose root is page `root`. With `seen`, a page in it is taken as met
// already (walks that share it read each page once), and the pages read go into it.
TableTree WalkTable(const PageFile& file, std::uint32_t root, std::unordered_set<std::uint32_t>* seen = nullptr);

// The pages of the file's freelist (its trunk pages and the free pages they list); nothing when
// the list is not whole (a page outside the file or met twice, another count than the header's):
// a free page may still hold rows deleted long ago, and they must never come back.
std::optional<std::unordered_set<std::uint32_t>> FreePages(const PageFile& file);

// The table leaves no walk reached (`reached`: every page of every b-tree walked and the free
// pages): those below an interior page whose child numbers were damaged. A page of the b-tree
// under such a page is walked as the top of a tree of its own. Only leaves whose cells all lie
// inside them with rising row ids are given, in the order of their page numbers.
std::vector<Leaf> UnreachedLeaves(const PageFile& file, const std::unordered_set<std::uint32_t>& reached);

// A value of a stored row as the file holds it.
struct StoredValue {
    int type = 5;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::int64_t i = 0;
    double d = 0;
    std::string bytes;  // text in the file's encoding, or a blob
};

// Takes apart the rows of the leaf `page` (one the walk found intact): `row` gets each row id
// with the row's stored values, in the order of the table's stored columns. False when some
// row could not be read whole (its overflow pages, its record); the others are still given.
bool ReadLeafRows(const PageFile& file, std::uint32_t page,
                  const std::function<void(std::int64_t rowid, const std::vector<StoredValue>& values)>& row);

// Whether every row of the leaf `page` has a record header that accounts for exactly the row's
// bytes: SQLite copies such a table's rows as they are stored, without taking them apart, and a
// record it would refuse to read must not go into a new file that way.
bool LeafRecordsWhole(const PageFile& file, std::uint32_t page);

// The number of values every row of the leaf `page` holds; nothing when a row cannot be read
// whole or its rows differ in it.
std::optional<std::size_t> LeafWidth(const PageFile& file, std::uint32_t page);

}  // namespace trelvanto::db
