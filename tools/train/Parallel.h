#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

namespace train {

void parallelFor(std::size_t count, auto job) {
    cv::parallel_for_(cv::Range(0, static_cast<int>(count)), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            job(i);
    });
}

/// Joins the lists that `job(index, random)` returns. Each job has a generator of its own, so the result does not
/// depend on the number of threads.
auto gather(std::size_t count, cv::RNG& random, auto job) {
    using List = decltype(job(0, random));
    std::vector<std::uint64_t> seeds(count);
    for (std::uint64_t& seed : seeds) {
        // Scrambled, or each generator would repeat its neighbour's numbers a few draws later.
        random.next();
        seed = random.state * 0x9E3779B97F4A7C15 >> 1;
    }
    std::vector<List> lists(count);
    parallelFor(count, [&](int i) {
        cv::RNG own(seeds[i]);
        lists[i] = job(i, own);
    });

    std::size_t total = 0;
    for (const List& list : lists)
        total += list.size();
    List all;
    all.reserve(total);
    for (List& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
        list = List();
    }
    return all;
}

template <class T>
void shuffle(std::vector<T>& items, cv::RNG& random) {
    for (std::size_t left = items.size(); left > 1; --left)
        std::swap(items[left - 1], items[random(static_cast<unsigned>(left))]);
}

}  // namespace train
