#pragma once

#include <QStringList>

#include <vector>

namespace test {

/// An album list as Kaixin sends it, and the ids of the albums that can take uploads, in order. The network lists
/// albums of its own with the id 0; an id that is missing or is no number stands for one of those too.
struct KaixinAlbumList {
    const char* records;  ///< A JSON array.
    QStringList ids;
};

inline const std::vector<KaixinAlbumList>& kaixinAlbumLists() {
    static const std::vector<KaixinAlbumList> lists{
        {"[]", {}},
        {R"([{"albumid": "0", "title": "Diary"}])", {}},
        {R"([{"albumid": "0", "title": "Portraits"}, {"albumid": "0", "title": "Diary"}])", {}},
        {R"([{"albumid": 0, "title": "Portraits"}, {"albumid": "0", "title": "Diary"}])", {}},
        {R"([{"title": "Portraits"}, {"albumid": "", "title": "Diary"}, {"albumid": "own", "title": "Mine"}])", {}},
        {R"([{"albumid": "7", "title": "Trip"}, {"albumid": "0", "title": "Portraits"}, {"albumid": 9, "title": "Cats"},
             {"albumid": 0, "title": "Diary"}, {"title": "Notes"}, {"albumid": "0", "title": "Portraits"}])",
         {"7", "9"}},
    };
    return lists;
}

}  // namespace test
