// The plant instances one section slot lists for drawing, one list per prop kind, held out of
// line: a world nobody draws never fills them, so each of its slots carries one pointer.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "render/mesh_data.h"
#include "world/placed_model_record.h"

using PropKindLists = std::array<std::vector<MeshInstance>, kPropKindCount>;
// What a slot without lists reads, the same lists for every such slot.
inline const PropKindLists kNoPropInstances{};

struct PropInstanceLists {
    // Writing access makes the lists; reading access sees none as empty lists.
    std::vector<MeshInstance>& operator[](std::size_t kind) { return Made()[kind]; }
    const std::vector<MeshInstance>& operator[](std::size_t kind) const { return Read()[kind]; }
    std::vector<MeshInstance>* begin() { return Made().data(); }
    std::vector<MeshInstance>* end() { return Made().data() + kPropKindCount; }
    const std::vector<MeshInstance>* begin() const { return Read().data(); }
    const std::vector<MeshInstance>* end() const { return Read().data() + kPropKindCount; }
    // Frees the lists with their storage.
    void Clear() { lists.reset(); }

private:
    PropKindLists& Made()
    {
        if (!lists) lists = std::make_unique<PropKindLists>();
        return *lists;
    }
    const PropKindLists& Read() const { return lists ? *lists : kNoPropInstances; }

    std::unique_ptr<PropKindLists> lists;
};
