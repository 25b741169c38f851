#include "effects/core/Random.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

std::array<std::uint8_t, 4096> color_table_rand;

}  // namespace

constinit const std::array<std::uint8_t, 4096>& rand_byte = color_table_rand;

void InitColorTable() {
    static std::once_flag filled;
    std::call_once(filled, [] {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        for (std::size_t i = 0; i < color_table_rand.size(); i += sizeof(int)) {
            const int value = std::rand();
            std::memcpy(&color_table_rand[i], &value, sizeof value);
        }
    });
}
