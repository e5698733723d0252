// A batch: stores flushed inside it are written together, as one save.
#include "platform/store_parts.h"

namespace pf::store_detail {

BatchState& batch() {
    static BatchState b;
    return b;
}

}  // namespace pf::store_detail

namespace pf {

using namespace store_detail;

// ---------------------------------------------------------------- StoreBatch

StoreBatch::StoreBatch() { ++batch().depth; }

StoreBatch::~StoreBatch() { commit(); }

bool StoreBatch::active() { return batch().depth > 0; }

bool StoreBatch::commit() {
    if (done_) return true;
    done_ = true;
    BatchState& b = batch();
    if (--b.depth > 0) return true;
    std::vector<Store*> stores = std::move(b.pending);
    b.pending.clear();
    try {
        std::vector<FileWrite> files;
        for (Store* st : stores) {
            if (!st->prepareWrite()) {
                reportFailure(st->name_, "could not write " + st->path_ + ": an unusable file is in the way");
                return false;
            }
            std::string text = storeText(st->data_);
            // A store whose file already holds these bytes has its part of
            // the save on disk; the others are still written as one.
            if (alreadyOnDisk(st->path_, text)) continue;
            files.push_back({st->name_, st->path_, std::move(text)});
        }
        return submit(std::move(files));
    } catch (const std::exception& e) {
        reportFailure("batch", std::string("could not write a save (") + e.what() + ")");
    }
    return false;
}

}  // namespace pf
