#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "records/Rewards.h"
#include "records/ShopRecords.h"

namespace Platform {
class RandomSource;
}

namespace Game::Config {
struct GameConfig;
}

/// Reward arithmetic shared by missions, chests and level-ups: records into reward lines, stashes into their
/// contents, a chest's random draws, and like lines merged.
namespace Game::Services::Common::CalculationHelpers {

/// A line of the first record with that id; none when there is none.
std::optional<ItemRewardData> RewardDataFromConfig(std::span<const RewardSettings> rewards, std::string_view rewardId);
/// A line of the record, `count` times its own count.
ItemRewardData RewardDataFromConfig(const RewardSettings& reward, int count);

/// The lines of the stash that a `Stash` reward names; a stash inside it stays one line.
std::vector<ItemRewardData> StashToRewards(std::span<const StashSettings> stashes,
                                           std::span<const RewardSettings> rewards, const RewardSettings& reward);
/// A reward as lines: a stash gives its contents, anything else itself.
std::vector<ItemRewardData> RewardToLines(const GameConfig& config, const RewardSettings& reward);

/// Replaces every `Stash` line by what the stash holds, to any depth. A stash met again inside itself, or one
/// that does not exist, gives nothing more, with a warning.
std::vector<ItemRewardData> ExpandStashes(const GameConfig& config, const std::vector<ItemRewardData>& lines);

/// Appends up to `slotsLeft` lines drawn by weight, each entry at most once, each count spread by its scatter.
void RewardDataFromChase(const GameConfig& config, std::span<const ChestRewardEntry> chased, int slotsLeft,
                         std::vector<ItemRewardData>& data, RandomSource& random);

/// Like lines summed into the first of them, lines of no count dropped. An `Item` or `Chest` line grants one
/// thing whatever its count, so those two are never merged.
std::vector<ItemRewardData> AggregateRewards(std::vector<ItemRewardData> rewards);

}  // namespace Game::Services::Common::CalculationHelpers
