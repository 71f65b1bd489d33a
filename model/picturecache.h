// TPictureCache holds the decoded pixels of the page pictures within a budget
// of memory. When more would be held, the pixels used least recently go
// first; their picture decodes them again from its kept bytes when next asked
// for. Pixels that have no kept bytes yet, and pixels that are held (see
// TPictureHold), never go. The pictures find their pixels by their key. One
// cache serves the whole program; every member may be called from any thread.
#ifndef PLOTBOARD_PICTURECACHE_H
#define PLOTBOARD_PICTURECACHE_H

#include <list>
#include <unordered_map>

#include <QImage>
#include <QMutex>
#include <QtGlobal>

class TPictureCache
{
public:
    static TPictureCache& Instance();

    // A quarter of the physical memory, at least 512 MiB.
    static qint64 Default_Budget();

    TPictureCache(const TPictureCache&) = delete;
    TPictureCache& operator=(const TPictureCache&) = delete;

    // Pixels beyond a smaller budget go at once, as far as they may.
    void Set_Budget(qint64 bytes);
    qint64 Budget() const;
    // The bytes of all pixels held now.
    qint64 Held_Bytes() const;

    // The key's pixels, now the most recently used, or a null image.
    QImage Find(quint64 key);
    // Pixels that may go only once Set_Has_Bytes tells that their picture
    // keeps bytes to decode them from.
    void Insert(quint64 key, const QImage& image, bool has_bytes);
    void Set_Has_Bytes(quint64 key);
    // Lets pixels go until the given number of bytes more fits the budget.
    void Make_Room(qint64 bytes);
    // Lets go all pixels that may go, whatever the budget, as when memory
    // ran short; true when any went.
    bool Let_Go_Of_All();
    // The picture of the key is gone.
    void Remove(quint64 key);

    // Held pixels stay, also those inserted while held; holds add up.
    void Hold(quint64 key);
    void Release(quint64 key);

private:
    struct TEntry
    {
        QImage image;
        qint64 bytes = 0;
        bool has_bytes = false;
        int holds = 0;
        // The entry's place in d_recent while it has pixels.
        std::list<quint64>::iterator recent;
        bool listed = false;
    };

    TPictureCache();

    void Evict_Locked(qint64 room);
    void Drop_Pixels_Locked(TEntry& entry);
    void Forget_If_Unused_Locked(quint64 key);

    mutable QMutex d_mutex;
    qint64 d_budget;
    qint64 d_held_bytes = 0;
    std::unordered_map<quint64, TEntry> d_entries;
    // The keys of the entries with pixels, the most recently used first.
    std::list<quint64> d_recent;
};

#endif
