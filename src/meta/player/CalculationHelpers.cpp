/*
 * Turns configuration records into reward lines and works on lists of such lines. Stashes are
 * opened either one level deep or recursively, chest draws pick entries by weight without putting
 * them back, and aggregation folds like lines together. Nothing is kept between calls: results
 * depend on the arguments, the configuration and, for draws, the random source passed in.
 */
#include "meta/player/CalculationHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "meta/player/CurrencyService.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "records/GameConfig.h"

namespace Game::Services::Common::CalculationHelpers {
namespace {

// Multiplies in 64 bits and clamps, so a large count times a large record count stops at the int
// limits instead of overflowing.
int Multiply(int a, int b) {
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>(
        std::clamp<long long>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Expand(const GameConfig& config, const ItemRewardData& line, std::vector<std::string>& open,
            std::vector<ItemRewardData>& out) {
    if (line.RewardType != RewardType::Stash) {
        out.push_back(line);
        return;
    }
    // `open` holds the stashes on the path being expanded, not all those seen so far. A stash
    // inside itself is stopped here, while the same stash listed twice side by side is expanded
    // both times.
    if (std::ranges::find(open, line.RewardId) != open.end()) {
        Log::Warning("stash {} holds itself; its inner copy gives nothing", line.RewardId);
        return;
    }
    const StashSettings* stash = config.GetElement<StashSettings>(line.RewardId);
    if (!stash) return;
    open.push_back(line.RewardId);
    // A stash line's count says how many times over the stash is granted.
    for (int time = 0; time < std::max(line.Count, 1); ++time) {
        for (const ComplexReward& part : stash->Rewards) {
            const RewardSettings* reward = config.GetElement<RewardSettings>(part.RewardId);
            // Counts multiply on the way down: a stash line of count 2 whose part has count 3 of a
            // record of 10 adds two lines of 30, one per pass. Like lines stay separate until
            // AggregateRewards.
            if (reward) Expand(config, RewardDataFromConfig(*reward, part.Count), open, out);
        }
    }
    // Taken off again so that a later sibling may open the same stash.
    open.pop_back();
}

}  // namespace

std::optional<ItemRewardData> RewardDataFromConfig(std::span<const RewardSettings> rewards, std::string_view rewardId) {
    const auto found = std::ranges::find(rewards, rewardId, &RewardSettings::Id);
    if (found == rewards.end()) return std::nullopt;
    return ItemRewardData{found->Type, found->ItemId, found->Count};
}

ItemRewardData RewardDataFromConfig(const RewardSettings& reward, int count) {
    return {reward.Type, reward.ItemId, Multiply(count, reward.Count)};
}

std::vector<ItemRewardData> StashToRewards(std::span<const StashSettings> stashes,
                                           std::span<const RewardSettings> rewards, const RewardSettings& reward) {
    std::vector<ItemRewardData> lines;
    const auto stash = std::ranges::find(stashes, reward.ItemId, &StashSettings::Id);
    if (stash == stashes.end()) return lines;
    // A part whose reward record is missing is skipped without a warning, and the other parts are
    // still given.
    for (const ComplexReward& part : stash->Rewards) {
        const auto found = std::ranges::find(rewards, part.RewardId, &RewardSettings::Id);
        if (found != rewards.end()) lines.push_back(RewardDataFromConfig(*found, part.Count));
    }
    return lines;
}

std::vector<ItemRewardData> RewardToLines(const GameConfig& config, const RewardSettings& reward) {
    if (reward.Type == RewardType::Stash) return StashToRewards(config.StashSettings, config.RewardSettings, reward);
    return {{reward.Type, reward.ItemId, reward.Count}};
}

std::vector<ItemRewardData> ExpandStashes(const GameConfig& config, const std::vector<ItemRewardData>& lines) {
    std::vector<ItemRewardData> out;
    std::vector<std::string> open;
    for (const ItemRewardData& line : lines) Expand(config, line, open, out);
    return out;
}

// Each slot makes two random draws, one for the entry and one for its spread, and a chosen entry
// leaves the pool.
void RewardDataFromChase(const GameConfig& config, std::span<const ChestRewardEntry> chased, int slotsLeft,
                         std::vector<ItemRewardData>& data, RandomSource& random) {
    std::vector<const ChestRewardEntry*> left;
    for (const ChestRewardEntry& entry : chased) left.push_back(&entry);
    for (int slot = 0; slot < slotsLeft; ++slot) {
        if (left.empty()) {
            Log::Warning("no chased rewards left for slots. slots left: {}", slotsLeft - slot);
            continue;
        }
        // The sum is taken anew for each slot because the pool shrinks. With weights 1 and 3 and a
        // random value of 0.5, the pick is 2: the running total is 1 after the first entry and 4
        // after the second, so the second is chosen.
        float sum = 0;
        for (const ChestRewardEntry* entry : left) sum += entry->Weight;
        const float pick = random.Value() * sum;
        auto chosen = left.begin();
        for (float total = 0; chosen != left.end(); ++chosen) {
            total += (*chosen)->Weight;
            if (total >= pick) break;
        }
        // Rounding can leave the running total just short of the pick; the last entry then stands
        // in, so the iterator can be dereferenced and erased.
        if (chosen == left.end()) chosen = std::prev(left.end());
        const ChestRewardEntry& entry = **chosen;
        left.erase(chosen);

        // Drawn before the record is looked up, so a missing record uses up as many random values
        // as a found one. Its slot is spent and adds no line.
        const float spread = random.Value();
        const RewardSettings* reward = config.GetElement<RewardSettings>(entry.RewardSettingId);
        if (!reward) continue;
        // Scatter is the full width of the spread around 1: at 0.4 the factor runs from 0.8 to
        // 1.2. A spread of 0.75 gives 1.1, so an entry count of 10 and a record count of 5 make
        // 55.
        const float count = ((spread - 0.5f) * entry.Scatter + 1.0f) * static_cast<float>(entry.Count) *
                            static_cast<float>(reward->Count);
        data.push_back({reward->Type, reward->ItemId, static_cast<int>(std::nearbyint(count))});
    }
}

std::vector<ItemRewardData> AggregateRewards(std::vector<ItemRewardData> rewards) {
    std::vector<ItemRewardData> merged;
    // The first line of a kind absorbs the later ones and keeps its place. Currency lines of 5 and
    // 3 with the same id become 8 and 0, and the 0 is dropped when its turn comes.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        ItemRewardData& line = rewards[i];
        const bool countable = line.RewardType != RewardType::Item && line.RewardType != RewardType::Chest;
        for (std::size_t j = i + 1; countable && j < rewards.size(); ++j) {
            ItemRewardData& other = rewards[j];
            if (other.RewardType != line.RewardType || other.RewardId != line.RewardId || other.Count <= 0) continue;
            // A negative count on the first line is taken as 0, so it does not eat into the later
            // ones.
            line.Count = SaturatingAdd(std::max(line.Count, 0), other.Count);
            other.Count = 0;
        }
        if (line.Count > 0) merged.push_back(line);
    }
    return merged;
}

}  // namespace Game::Services::Common::CalculationHelpers
