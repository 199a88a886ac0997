// Schools and colonies own contiguous runs of a member list. These keep the runs in order
// and in bounds: a run is only ever read up to the end of the list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace creatures {

// One past the last member of the group's run, never past the end of the list.
template <typename Group, typename Member>
std::size_t RunEnd(const Group& group, const std::vector<Member>& members, std::uint32_t Group::*first,
                   std::uint32_t Group::*count)
{
    return std::min<std::size_t>(members.size(), std::size_t{group.*first} + group.*count);
}

// Drops the groups the predicate calls far, with their members; the kept runs are copied in
// order and renumbered from 0. Nothing changes when no group is far.
template <typename Group, typename Member, typename Far>
void DropFarGroups(std::vector<Group>& groups, std::vector<Member>& members, std::uint32_t Group::*first,
                   std::uint32_t Group::*count, Far far)
{
    if (std::none_of(groups.begin(), groups.end(), far)) return;
    std::vector<Group> keptGroups;
    std::vector<Member> keptMembers;
    for (Group group : groups) {
        if (far(group)) continue;
        const std::size_t end = RunEnd(group, members, first, count);
        const std::size_t begin = std::min<std::size_t>(group.*first, end);
        group.*first = static_cast<std::uint32_t>(keptMembers.size());
        keptMembers.insert(keptMembers.end(), members.begin() + static_cast<std::ptrdiff_t>(begin),
                           members.begin() + static_cast<std::ptrdiff_t>(end));
        group.*count = static_cast<std::uint32_t>(end - begin);
        keptGroups.push_back(group);
    }
    groups = std::move(keptGroups);
    members = std::move(keptMembers);
}

}  // namespace creatures
