#include "idindex.h"

#include <algorithm>

namespace {

// Fibonacci hashing: the product with 2^32 divided by the golden ratio spreads
// ids that follow each other over the whole table.
constexpr std::uint32_t Golden_Multiplier = 2654435769u;
constexpr std::size_t Smallest_Table = 16;

} // namespace

int TIdIndex::Find(int id) const
{
    if (d_slots.empty())
        return -1;
    return d_slots[Slot_Of(id)].position;
}

void TIdIndex::Set(int id, int position)
{
    // At most half full, so that a search ends soon at an empty slot.
    if (2 * (d_count + 1) > d_slots.size())
        Grow();
    TSlot& slot = d_slots[Slot_Of(id)];
    if (slot.position < 0)
        ++d_count;
    slot = TSlot{id, position};
}

// The entries after the removed one that would no longer be found past the
// gap move back into it, so that the table needs no marks of removal.
void TIdIndex::Remove(int id)
{
    if (d_slots.empty())
        return;
    const std::size_t mask = d_slots.size() - 1;
    std::size_t gap = Slot_Of(id);
    if (d_slots[gap].position < 0)
        return;
    d_slots[gap].position = -1;
    --d_count;
    for (std::size_t next = (gap + 1) & mask; d_slots[next].position >= 0; next = (next + 1) & mask) {
        const std::size_t home = Home(d_slots[next].id);
        // Whether home lies cyclically in (gap, next]: then the entry stays.
        const bool stays = gap < next ? (home > gap && home <= next) : (home > gap || home <= next);
        if (stays)
            continue;
        d_slots[gap] = d_slots[next];
        d_slots[next].position = -1;
        gap = next;
    }
}

void TIdIndex::Clear()
{
    std::vector<TSlot>().swap(d_slots);
    d_count = 0;
    d_shift = 32;
}

std::size_t TIdIndex::Home(int id) const
{
    return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * Golden_Multiplier) >> d_shift);
}

// The id's slot, or the empty slot where it would go.
std::size_t TIdIndex::Slot_Of(int id) const
{
    const std::size_t mask = d_slots.size() - 1;
    std::size_t slot = Home(id);
    while (d_slots[slot].position >= 0 && d_slots[slot].id != id)
        slot = (slot + 1) & mask;
    return slot;
}

void TIdIndex::Grow()
{
    std::vector<TSlot> old_slots(std::max(Smallest_Table, 2 * d_slots.size()), TSlot{0, -1});
    old_slots.swap(d_slots);
    d_shift = 32;
    for (std::size_t size = d_slots.size(); size > 1; size /= 2)
        --d_shift;
    d_count = 0;
    for (const TSlot& slot : old_slots)
        if (slot.position >= 0)
            Set(slot.id, slot.position);
}
