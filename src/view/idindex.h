#ifndef IDINDEX_H
#define IDINDEX_H

// TIdIndex finds a position by an id: an open-addressing hash table in one
// block of memory, so that storing a hundred thousand ids takes a few bytes
// each and letting go of them all is a single release, where a node-based
// map frees every entry on its own.

#include <cstddef>
#include <cstdint>
#include <vector>

class TIdIndex
{
public:
    // The position stored for the id, or -1.
    int Find(int id) const;
    // Stores a position (at least 0) for an id, in place of one stored before.
    void Set(int id, int position);
    void Remove(int id);
    void Clear();

private:
    struct TSlot
    {
        int id;
        // -1 in an empty slot.
        int position;
    };

    std::size_t Home(int id) const;
    std::size_t Slot_Of(int id) const;
    void Grow();

    std::vector<TSlot> d_slots;
    std::size_t d_count = 0;
    // The hash keeps the top bits of the product: 32 less the table's bits.
    int d_shift = 32;
};

#endif
