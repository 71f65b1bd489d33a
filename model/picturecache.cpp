/*
 * Keeps a map of entries by key and a list of the keys that have pixels, from whose far end
 * Evict_Locked drops pixels while the total exceeds the budget. One mutex guards all of it: the
 * public members that touch this state lock it, and the helpers ending in _Locked expect it to be
 * held. The mutex is not recursive, so a member holding it must call these helpers and no locking
 * member.
 */
#include "picturecache.h"

#include <algorithm>
#include <limits>

#include <QMutexLocker>

#include "physicalmemory.h"

namespace {

constexpr qint64 min_default_budget = qint64(512) << 20;

} // namespace

// Made at first use and destroyed at the program's exit, after main's
// objects and the pictures they hold.
TPictureCache& TPictureCache::Instance()
{
    static TPictureCache cache;
    return cache;
}

qint64 TPictureCache::Default_Budget()
{
    // With 16 GiB of memory this gives 4 GiB; with 1 GiB, or when the memory is unknown and counts
    // as 0, the minimum of 512 MiB holds.
    return std::max(min_default_budget, Physical_Memory() / 4);
}

TPictureCache::TPictureCache() : d_budget(Default_Budget()) {}

void TPictureCache::Set_Budget(qint64 bytes)
{
    QMutexLocker lock(&d_mutex);
    d_budget = bytes;
    Evict_Locked(0);
}

qint64 TPictureCache::Budget() const
{
    QMutexLocker lock(&d_mutex);
    return d_budget;
}

qint64 TPictureCache::Held_Bytes() const
{
    QMutexLocker lock(&d_mutex);
    return d_held_bytes;
}

QImage TPictureCache::Find(quint64 key)
{
    QMutexLocker lock(&d_mutex);
    const auto found = d_entries.find(key);
    if (found == d_entries.end() || !found->second.listed)
        return QImage();
    // Splicing moves the node itself, so the iterator kept in the entry stays valid.
    d_recent.splice(d_recent.begin(), d_recent, found->second.recent);
    return found->second.image;
}

// The new pixels count at once, so that others make room for them.
void TPictureCache::Insert(quint64 key, const QImage& image, bool has_bytes)
{
    if (image.isNull())
        return;
    QMutexLocker lock(&d_mutex);
    TEntry& entry = d_entries[key];
    // Pixels inserted earlier under the key leave the list and the total first, or they would be
    // counted twice; the entry's holds stay.
    Drop_Pixels_Locked(entry);
    entry.image = image;
    entry.bytes = image.sizeInBytes();
    entry.has_bytes = has_bytes;
    d_recent.push_front(key);
    entry.recent = d_recent.begin();
    entry.listed = true;
    d_held_bytes += entry.bytes;
    // The new pixels are last in line, yet they go too when they alone exceed the budget, have
    // bytes and are not held.
    Evict_Locked(0);
}

void TPictureCache::Set_Has_Bytes(quint64 key)
{
    QMutexLocker lock(&d_mutex);
    const auto found = d_entries.find(key);
    if (found == d_entries.end())
        return;
    found->second.has_bytes = true;
    Evict_Locked(0);
}

void TPictureCache::Make_Room(qint64 bytes)
{
    QMutexLocker lock(&d_mutex);
    Evict_Locked(bytes);
}

bool TPictureCache::Let_Go_Of_All()
{
    QMutexLocker lock(&d_mutex);
    const qint64 held_before = d_held_bytes;
    // This room brings the sum to exactly the largest qint64, which exceeds any smaller budget
    // without overflowing.
    Evict_Locked(std::numeric_limits<qint64>::max() - d_held_bytes);
    return d_held_bytes < held_before;
}

void TPictureCache::Remove(quint64 key)
{
    QMutexLocker lock(&d_mutex);
    const auto found = d_entries.find(key);
    if (found == d_entries.end())
        return;
    Drop_Pixels_Locked(found->second);
    d_entries.erase(found);
}

void TPictureCache::Hold(quint64 key)
{
    QMutexLocker lock(&d_mutex);
    // Makes an entry without pixels when the key has none, so that a hold may come before its
    // Insert.
    ++d_entries[key].holds;
}

void TPictureCache::Release(quint64 key)
{
    QMutexLocker lock(&d_mutex);
    const auto found = d_entries.find(key);
    // After Remove, which discards the holds with the entry, a late Release ends here.
    if (found == d_entries.end() || found->second.holds == 0)
        return;
    --found->second.holds;
    Forget_If_Unused_Locked(key);
    Evict_Locked(0);
}

// From the least recently used on, the pixels that may go go until the room
// fits; pixels that must stay are passed over.
void TPictureCache::Evict_Locked(qint64 room)
{
    auto position = d_recent.end();
    while (d_held_bytes + room > d_budget && position != d_recent.begin()) {
        --position;
        const quint64 key = *position;
        TEntry& entry = d_entries.at(key);
        if (!entry.has_bytes || entry.holds > 0)
            continue;
        // The entry after the dropped one is where the walk goes on from.
        position = std::next(position);
        // The position must have moved on before this, since dropping erases the list node it
        // stood on.
        Drop_Pixels_Locked(entry);
        Forget_If_Unused_Locked(key);
    }
}

void TPictureCache::Drop_Pixels_Locked(TEntry& entry)
{
    if (!entry.listed)
        return;
    d_recent.erase(entry.recent);
    entry.listed = false;
    entry.image = QImage();
    d_held_bytes -= entry.bytes;
    entry.bytes = 0;
}

// Erases an entry with neither pixels nor holds, so that the map does not grow with every key ever
// used; references to the entry end here.
void TPictureCache::Forget_If_Unused_Locked(quint64 key)
{
    const auto found = d_entries.find(key);
    if (found != d_entries.end() && !found->second.listed && found->second.holds == 0)
        d_entries.erase(found);
}
