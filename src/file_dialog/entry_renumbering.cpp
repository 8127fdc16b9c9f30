#include "file_dialog/entry_renumbering.h"

namespace FileDialog {

Compacted compacted(const EntryStore& entries, const KindsTable& kinds, const std::function<bool(quint32)>& kept) {
    Compacted c;
    c.kinds = std::make_shared<KindsTable>();
    c.renumbering.to.assign(entries.size(), Renumbering::kGone);
    std::vector<quint32> kindTo(kinds.texts.size(), Renumbering::kGone);
    for (quint32 id = 0; id < entries.size(); ++id) {
        if (!kept(id)) continue;
        const FolderEntry& entry = entries.at(id);
        if (entry.type < kindTo.size() && kindTo[entry.type] == Renumbering::kGone) kindTo[entry.type] = 0;
        c.renumbering.to[id] = id;  // kept; its number is set below
    }
    // The kinds used, in the table's order.
    for (quint32 type = 0; type < kindTo.size(); ++type) {
        if (kindTo[type] == Renumbering::kGone) continue;
        kindTo[type] = quint32(c.kinds->texts.size());
        c.kinds->texts.push_back(kinds.texts[type]);
        c.kinds->keys.push_back(kinds.keys[type]);
        c.kinds->ids.insert(kinds.texts[type], kindTo[type]);
    }
    for (quint32 id = 0; id < entries.size(); ++id) {
        if (c.renumbering.to[id] == Renumbering::kGone) continue;
        FolderEntry entry = entries.at(id);  // its texts and key shared, not copied
        if (entry.type < kindTo.size()) entry.type = kindTo[entry.type];
        c.renumbering.to[id] = c.entries.add(std::move(entry));
    }
    return c;
}

}  // namespace FileDialog
