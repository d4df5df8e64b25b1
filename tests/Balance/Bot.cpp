/*
 * Plays the game through its own buttons and joystick and notes when each goal is first reached.
 * After the tutorial, Play repeats a round of buying, claiming, fishing, cooking and trading until
 * every goal is met or the time is up. Fish does the hard part: it charts the ways between the
 * rocks with SeaChart, weighs the targets with WorthOf and steers until the dive ends. Each step
 * that leaves the deck or opens a popup finishes with BackToDeck, because the next one counts on
 * starting there.
 */
#include "Balance/Bot.h"

#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishSpawner.h"
#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/Gameplay/CoreLoop/CatchFish/TreasureChest.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/Quest/QuestManager.h"
#include "Game/UI/Items/FishCollectionItem.h"
#include "Game/UI/Items/UI_Joystick.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "Game/Utils/Data/StarMilestones.h"
#include "Playtest/Sight.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/CookingMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"
#include "Playthrough/Moves/TutorialMoves.h"

#include <limits>
#include <queue>
#include <set>

namespace {

// The hook's damage and the line's length at each level, which a player soon learns by playing.
constexpr std::array<int, MAX_LEVEL> DAMAGE{100, 135, 170, 205, 250, 310, 370, 440, 500};
// Indexed by level less one: a line at level 3 has 75. If MAX_LEVEL grows, both tables need new
// entries, since a missing one is silently 0 and a damage of 0 would make HitsFor divide by zero.
constexpr std::array<float, MAX_LEVEL> CABLE{25, 50, 75, 100, 125, 150, 175, 200, 225};
// A fish that takes more hits than this flees faster than it is worth chasing.
constexpr int MOST_HITS = 4;
// How long the hook may chase a target without getting closer before it looks for another.
constexpr float GIVE_UP_AFTER = 2.5f;
// How much closer the hook must get for it to count as progress.
constexpr float STEER_STEP = 0.25f;
// The share of the cable that the hook spends on its way to a target, keeping some to get about there.
constexpr float REACH = 0.8f;
// The cable that the hook should have left for the hunt when it reaches a zone.
constexpr float SPARE_CABLE = 25;
// How near a chest the hook has to come before it can make straight for it.
constexpr float CHEST_REACH = 1.5f;

Vec2 HookPosition() {
    return HookController::Instance->Host().Position();
}

// The sea lies below y = 0, so y = -12 is a depth of 12.
float Depth(Vec2 position) {
    return -position.y;
}

// Fish dereferences Data() on the strength of this check.
bool IsLive(const FishAI& fish) {
    return fish.IsActiveInHierarchy() && !fish.IsDead() && fish.Data();
}

int HitsFor(const FishData& fish) {
    const int damage = DAMAGE.at(static_cast<std::size_t>(Player().Level(UpgradeType::Hook) - 1));
    // Rounds up: with a damage of 100, a fish of 101 hit points takes (101 + 99) / 100 = 2 hits.
    return (fish.maxHp + damage - 1) / damage;
}

// A species of which the current quest needs more.
bool IsQuestTarget(const FishData& fish) {
    const QuestData* quest = QuestManager::Instance->GetCurrentQuest();
    if (!quest)
        return false;
    const std::vector<int>& progress = Player().questProgress;
    // The progress list may be shorter than the objectives; a missing entry counts as nothing
    // caught yet.
    for (std::size_t index = 0; index < quest->objectives.size(); ++index)
        if (quest->objectives[index].targetFish == &fish &&
            (index >= progress.size() || progress[index] < quest->objectives[index].requiredAmount))
            return true;
    return false;
}

// A fish that the player is after: a new species or the quest's.
bool IsWanted(const FishData& fish) {
    return !Contains(Player().unlockedFishIds, fish.id) || IsQuestTarget(fish);
}

// What a catch of this fish is worth to a player who wants to see everything: a new species most, the quest's
// next, and otherwise its meat for the time it takes.
float WorthOf(const FishData& fish, float distance) {
    const int hits = HitsFor(fish);
    // Fish takes only a worth above 0, so this rules the fish out.
    if (hits > MOST_HITS && !IsWanted(fish))
        return 0;
    // For example, 6 meat in 2 hits is worth 3, and 12 units away 3 / (1 + 2) = 1. Were the
    // species new, that 1 would be 20, and were it the quest's as well, 160.
    float worth = static_cast<float>(fish.meatAmount) / static_cast<float>(hits);
    if (!Contains(Player().unlockedFishIds, fish.id))
        worth *= 20;
    if (IsQuestTarget(fish))
        worth *= 8;
    return worth / (1 + distance / 6);
}

// Where the hook fits among the rocks, as a player sees it, and the length of the shortest way from every such place to
// a goal.
class SeaChart {
public:
    // The rocks are tested once, here, and a copy of the chart takes the result along. No place
    // has a way until Aim is called.
    SeaChart() : _free(CELLS), _way(CELLS, UNREACHABLE) {
        for (int row = 0; row < ROWS; ++row)
            for (int column = 0; column < COLUMNS; ++column)
                _free[Index(column, row)] = !Physics::OverlapsCircle(Middle(column, row), HOOK_RADIUS, Layer::ROCK);
    }

    // Measures the ways to every free place where `isGoal` holds.
    void Aim(const std::function<bool(Vec2)>& isGoal) {
        using Step = std::pair<float, int>;
        // Dijkstra's algorithm, run outwards from all the goals at once, so that one pass gives
        // every place its way to the nearest of them.
        std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
        std::ranges::fill(_way, UNREACHABLE);
        for (int index = 0; index < COLUMNS * ROWS; ++index)
            if (_free[index] && isGoal(Middle(index % COLUMNS, index / COLUMNS)))
                open.emplace(_way[index] = 0, index);
        while (!open.empty()) {
            const auto [length, index] = open.top();
            open.pop();
            // A shorter way to this cell turned up after the entry was queued. The queue cannot
            // change an entry, so stale ones are dropped here.
            if (length > _way[index])
                continue;
            for (const auto& [offset, cost] : NEIGHBOURS) {
                const int column = index % COLUMNS + offset.x, row = index / COLUMNS + offset.y;
                if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS || !_free[Index(column, row)])
                    continue;
                // A straight step adds 0.5 and a diagonal one about 0.707.
                if (const float through = length + cost * CELL; through < _way[Index(column, row)])
                    open.emplace(_way[Index(column, row)] = through, Index(column, row));
            }
        }
    }

    // The length of the way from there to the nearest goal; infinite when there is none.
    float WayFrom(Vec2 position) const { return _way[Index(Column(position), Row(position))]; }

    // Where to steer from there to follow the shortest way.
    Vec2 Towards(Vec2 position) const {
        // Heads for the middle of the neighbouring cell with the shortest way. The hook's own cell
        // need not be free for this, so the hook can still be led off a place that counts as rock.
        // On a tie the earlier entry of NEIGHBOURS wins.
        const int column = Column(position), row = Row(position);
        std::optional<int> best;
        for (const auto& [offset, cost] : NEIGHBOURS) {
            const int next =
                Index(std::clamp(column + offset.x, 0, COLUMNS - 1), std::clamp(row + offset.y, 0, ROWS - 1));
            if (!best || _way[next] < _way[*best])
                best = next;
        }
        return Normalized(Middle(*best % COLUMNS, *best / COLUMNS) - position);
    }

private:
    // The chart covers x from -24 to 24 and depths from 0 to 205, which makes 96 columns by 410
    // rows.
    static constexpr float CELL = 0.5f;
    static constexpr float HOOK_RADIUS = 0.6f;
    static constexpr float LEFT = -24;
    static constexpr float DEEPEST = 205;
    static constexpr int COLUMNS = static_cast<int>(-2 * LEFT / CELL);
    static constexpr int ROWS = static_cast<int>(DEEPEST / CELL);
    static constexpr std::size_t CELLS = static_cast<std::size_t>(COLUMNS) * ROWS;
    static constexpr float UNREACHABLE = std::numeric_limits<float>::infinity();
    // Column and row offsets, with the length of each step in cells.
    static constexpr std::array<std::pair<glm::ivec2, float>, 8> NEIGHBOURS{{{{1, 0}, 1},
                                                                             {{-1, 0}, 1},
                                                                             {{0, 1}, 1},
                                                                             {{0, -1}, 1},
                                                                             {{1, 1}, 1.414f},
                                                                             {{1, -1}, 1.414f},
                                                                             {{-1, 1}, 1.414f},
                                                                             {{-1, -1}, 1.414f}}};

    static int Index(int column, int row) { return row * COLUMNS + column; }
    // A position off the chart counts as the nearest border cell: x = 30 would be column 108 and
    // becomes 95.
    static int Column(Vec2 position) {
        return std::clamp(static_cast<int>((position.x - LEFT) / CELL), 0, COLUMNS - 1);
    }
    static int Row(Vec2 position) { return std::clamp(static_cast<int>(Depth(position) / CELL), 0, ROWS - 1); }
    // Rows count downwards while y falls: column 0, row 0 has its middle at (-23.75, -0.25).
    static Vec2 Middle(int column, int row) {
        return {LEFT + (static_cast<float>(column) + 0.5f) * CELL, -(static_cast<float>(row) + 0.5f) * CELL};
    }

    std::vector<bool> _free;
    std::vector<float> _way;
};

// It is not enough that the joystick exists: a pointer at its middle has to meet it, and not
// something lying on top.
bool JoystickAnswers(const Playtest& game) {
    return game.Find("joystick/background") &&
           PointerTarget::At(game.MiddleOf("joystick/background")) == UI_Joystick::Instance.Get();
}

void TapObject(Playtest& game, const Object& object) {
    game.Press(Sight::BoxOf(object).Center());
    game.Release();
}

// For buttons that may not be there; unlike TapWhenReady, it goes on at once without them.
void TapIfThere(Playtest& game, std::string_view button) {
    if (game.IsTappable(button))
        game.Tap(button);
}

} // namespace

// Runs on the device's clock, not the computer's, and includes the tutorial.
std::chrono::seconds BalanceBot::Elapsed() const {
    return std::chrono::duration_cast<std::chrono::seconds>(App::GetDevice().clock.Now() - _start);
}

void BalanceBot::Play(std::chrono::seconds limit, const std::function<void(const Goal&)>& report) {
    _report = report;
    _game.Launch();
    _start = App::GetDevice().clock.Now();
    Moves::PlayTutorial(_game);
    // Goals that the tutorial already met get the time of the first Check.
    ListGoals();
    ClaimDailyReward();
    // Counts over the whole run, not in a row: the twenty-first error ends it.
    int failures = 0;
    while (!IsDone() && Elapsed() < limit) {
        try {
            // Repeated between the steps, so that a goal's time is close to the moment it was met
            // rather than to the end of the round.
            Check();
            BuyUpgrades();
            ClaimQuest();
            VisitCollection();
            Check();
            Fish();
            Check();
            Cook();
            Trade();
        } catch (const PlaytestError& error) {
            // A player who is lost taps the way back to the deck and goes on.
            if (++failures > 20)
                throw;
            Log::Warning("The bot lost its way: {}", error.what());
            BackToDeck();
        }
    }
    // Catches what the last round achieved after its own last Check.
    Check();
}

void BalanceBot::ListGoals() {
    // Levels count from 1, so level 2 is the first that has to be earned.
    for (const UpgradeType type : UPGRADE_TYPES)
        for (int level = 2; level <= MAX_LEVEL; ++level)
            _goals.push_back({fmt::format("{} level {}", NameOf(type), level),
                              [type, level] { return Player().Level(type) >= level; }});
    for (const FishData* fish : GameContent::Get().Species())
        _goals.push_back({fmt::format("caught {} ({})", fish->fishName, fish->id),
                          [id = fish->id] { return Contains(Player().unlockedFishIds, id); }});
    const std::size_t quests = GameContent::Get().Quests().size();
    // The index counts from 0 and moves on with each claim: at 3, quests 1 to 3 are claimed.
    for (std::size_t quest = 1; quest <= quests; ++quest)
        _goals.push_back({fmt::format("quest {} of {} claimed", quest, quests),
                          [quest] { return Player().currentQuestIndex >= static_cast<int>(quest); }});
    for (std::size_t index = 0; index < STAR_MILESTONES.size(); ++index)
        _goals.push_back({fmt::format("{}-star chest claimed", STAR_MILESTONES.at(index).stars),
                          [index] { return Contains(Player().claimedMilestoneIndexes, static_cast<int>(index)); }});
    // These goals read `_deepest` through `this`, so the bot must not be moved or copied once they
    // are listed.
    for (const ContentValue& band : ContentValue::Load("sea.json")["bands"].Items())
        _goals.push_back({fmt::format("{} m, in {}", band["milestone"].Int(), band["name"].String()),
                          [this, depth = band["milestone"].Float()] { return _deepest >= depth; }});
    // The goal keeps a copy of the chest's name, and so does not need the chest object to live on.
    for (const TreasureChest* chest : Scene::FindAll<TreasureChest>()) {
        ++_chests;
        _goals.push_back({fmt::format("opened {}", chest->Host().Name()),
                          [id = chest->Host().Name()] { return Contains(Player().dailyOpenedChestIds, id); }});
    }
}

void BalanceBot::Check() {
    for (Goal& goal : _goals)
        if (!goal.reachedAt && goal.isReached()) {
            // Set once: a goal that has been reached is not asked again, and is reported a single
            // time.
            goal.reachedAt = Elapsed();
            _report(goal);
        }
}

bool BalanceBot::IsDone() const {
    return std::ranges::all_of(_goals, [](const Goal& goal) { return goal.reachedAt.has_value(); });
}

void BalanceBot::ClaimDailyReward() {
    // The popup may already be open, in which case there is no button to press.
    if (!_game.IsOpen("DailyReward_Popup"))
        _game.TapWhenReady("Main_Popup/btnDaily");
    if (Player().CanClaimDailyReward()) {
        _game.TapWhenReady("DailyReward_Popup/btnClaim");
        _game.Wait(1);
        // The condition does the work: each time it is asked, it closes whichever of the ad and
        // the two popups is up, so their order does not matter.
        _game.WaitUntil([&] {
            Moves::CloseAd(_game);
            TapIfThere(_game, "DailyReward_Popup/btnClose");
            if (_game.IsOpen("Reward_Popup"))
                TapObject(_game, _game.Get("Reward_Popup"));
            return !_game.IsOpen("DailyReward_Popup") && !_game.IsOpen("Reward_Popup");
        });
    } else {
        _game.TapWhenReady("DailyReward_Popup/btnClose");
    }
    BackToDeck();
}

void BalanceBot::BuyUpgrades() {
    // The cheapest upgrade that the pearls can pay for, or nothing. At equal prices the earlier
    // type stays.
    const auto cheapest = [] {
        std::optional<UpgradeType> best;
        for (const UpgradeType type : UPGRADE_TYPES)
            if (CanAffordUpgrade(type, Player().Level(type), Player().pearls) &&
                (!best || GetUpgradeCost(type, Player().Level(type)) < GetUpgradeCost(*best, Player().Level(*best))))
                best = type;
        return best;
    };
    if (!cheapest())
        return;
    _game.TapWhenReady("Main_Popup/btnUpgrade");
    // Asked afresh after each purchase, which changes both the pearls and the price.
    while (const std::optional<UpgradeType> type = cheapest()) {
        _game.TapWhenReady(fmt::format("Upgrade_Popup/tab{}", NameOf(*type)));
        const int level = Player().Level(*type);
        _game.TapWhenReady("Upgrade_Popup/btnUpgrade");
        // Without this wait the next turn could still see the old level and pearls.
        _game.WaitUntil([&] { return Player().Level(*type) > level; });
        _game.Wait(0.5f);
    }
    _game.TapWhenReady("Upgrade_Popup/btnClose");
    BackToDeck();
}

void BalanceBot::ClaimQuest() {
    if (!QuestManager::Instance->GetCurrentQuest() || !QuestManager::Instance->IsCurrentQuestComplete())
        return;
    // The claim has gone through once the index passes this value.
    const int quest = Player().currentQuestIndex;
    _game.TapWhenReady("btnOpenDetail");
    _game.TapWhenReady("QuestDetail_Popup/btnClaim");
    _game.WaitUntil([&] { return Player().currentQuestIndex > quest; });
    _game.Wait(1.5f);
    if (_game.IsOpen("QuestDetail_Popup"))
        _game.TapWhenReady("QuestDetail_Popup/btnClose");
    BackToDeck();
}

void BalanceBot::VisitCollection() {
    const int stars = GameContent::Get().StarsOf(Player().unlockedFishIds);
    // Only a species not yet looked at, or a star chest to claim, is worth the visit.
    const bool unseen = std::ranges::any_of(Player().unlockedFishIds,
                                            [](const std::string& id) { return !Contains(Player().seenFishIds, id); });
    const bool chest = std::ranges::any_of(STAR_MILESTONES, [&, index = 0](const StarMilestone& milestone) mutable {
        return stars >= milestone.stars && !Contains(Player().claimedMilestoneIndexes, index++);
    });
    if (!unseen && !chest)
        return;
    _game.TapWhenReady("Main_Popup/btnCollection");
    _game.Wait(1);
    for (FishCollectionItem* item : Scene::FindAll<FishCollectionItem>())
        if (item->IsMystery()) {
            TapObject(_game, item->Host());
            _game.Wait(1.5f);
        }
    _game.Wait(1);
    // The limit of four keeps a button that stays tappable from holding the bot here.
    for (int claimed = 0; _game.IsTappable("Collection_Popup/btnClaim") && claimed < 4; ++claimed) {
        _game.Tap("Collection_Popup/btnClaim");
        Moves::ClaimReward(_game);
    }
    _game.TapWhenReady("Collection_Popup/btnClose");
    BackToDeck();
}

void BalanceBot::Fish() {
    Moves::Dive(_game);
    float cable = CABLE.at(static_cast<std::size_t>(Player().Level(UpgradeType::Line) - 1));
    // On the way down to the deepest zone within reach of a fish that it is after, the hook passes the others by.
    std::vector<const FishSpawner::SpawnZone*> deepestFirst;
    for (const FishSpawner::SpawnZone& zone : FishSpawner::Instance->Zones())
        deepestFirst.push_back(&zone);
    // Deepest first, so the search below can stop at the first zone that will do.
    std::ranges::stable_sort(deepestFirst, std::greater<>(), &FishSpawner::SpawnZone::minDepth);
    SeaChart chart;
    const FishSpawner::SpawnZone* wantedZone = nullptr;
    for (const FishSpawner::SpawnZone* zone : deepestFirst) {
        // Skipped before Aim, which has the whole chart to go through.
        if (std::ranges::none_of(zone->possibleFish, [](const FishData* fish) { return IsWanted(*fish); }))
            continue;
        chart.Aim([&](Vec2 place) { return zone->Area().Contains(place); });
        // A way of 60 needs more than 85 of cable: a line of 100 will do, one of 75 will not. A
        // zone that cannot be reached is infinitely far and fails too.
        if (chart.WayFrom(HookPosition()) + SPARE_CABLE < cable) {
            wantedZone = zone;
            // Stopping here also leaves the chart aimed at this zone, which the steering below
            // relies on.
            break;
        }
    }
    // Chests sit on rocks, so the hook follows a charted way to one rather than a straight line.
    SeaChart toChest = chart;
    // The chest that `toChest` was last aimed at, so that coming back to it costs no new
    // measuring.
    const Object* chartedChest = nullptr;
    const auto isChest = [](const Object* object) { return object && object->Find<TreasureChest>(); };
    // How far the hook is from its target, the way it has to go.
    const auto distanceTo = [&](const Object& object, Vec2 hook) {
        // On a way round a rock the straight distance may grow, which would look like getting
        // nowhere.
        if (isChest(&object))
            return toChest.WayFrom(hook);
        return Distance(object.Position(), hook);
    };
    Vec2 last = HookPosition();
    // Holds for this dive only; the next one may try the same targets again.
    std::set<const Object*> givenUp;
    const Object* target = nullptr;
    float closest = 0;
    float sinceCloser = 0;
    while (_game.State() == GameState::Fishing) {
        if (_game.IsOpen("ClaimReward_Popup")) {
            // The joystick is let go first, because claiming needs the pointer.
            _game.Release();
            Moves::ClaimReward(_game);
            continue;
        }
        // Something covers the joystick or the hook is not hunting, so let go and look again
        // later.
        if (!JoystickAnswers(_game) || !HookController::Instance->IsFishing()) {
            _game.Release();
            _game.Wait();
            continue;
        }
        const Vec2 hook = HookPosition();
        // The bot keeps its own count of the cable: a move from (0, -10) to (3, -14) takes off 5.
        cable -= Distance(hook, last);
        last = hook;
        _deepest = std::max(_deepest, Depth(hook));
        // Depths are reached and chests opened in mid-dive, so the goals are checked here too.
        Check();

        // The way is 0 inside the zone, so there every fish counts again; drifting out of it makes
        // the hook choosy once more.
        const bool onTheWay = wantedZone && chart.WayFrom(hook) > 0;
        // Chests first, then the best catch within the cable that is left.
        const Object* best = nullptr;
        float bestWorth = 0;
        // A chest 9 units away scores 100,000. A new species that the quest also wants, right at
        // the hook, would need 625 meat per hit to match that.
        for (const TreasureChest* chest : Scene::FindAll<TreasureChest>()) {
            const Object& object = chest->Host();
            if (object.IsActiveInHierarchy() && !Contains(Player().dailyOpenedChestIds, object.Name()) &&
                !givenUp.contains(&object) && Distance(object.Position(), hook) < cable * REACH)
                if (const float worth = 1e6f / (1 + Distance(object.Position(), hook)); worth > bestWorth)
                    best = &object, bestWorth = worth;
        }
        for (const FishAI* fish : Scene::FindAll<FishAI>()) {
            const Object& object = fish->Host();
            const float distance = Distance(object.Position(), hook);
            // With 50 of cable left, only fish nearer than 40 are considered.
            if (IsLive(*fish) && !givenUp.contains(&object) && distance < cable * REACH &&
                (!onTheWay || IsWanted(*fish->Data())))
                if (const float worth = WorthOf(*fish->Data(), distance); worth > bestWorth)
                    best = &object, bestWorth = worth;
        }
        // The choice is made anew on each turn, so progress is measured afresh only when the
        // target really changes.
        if (best != target) {
            target = best;
            if (isChest(target) && target != chartedChest) {
                const Vec2 chest = target->Position();
                toChest.Aim([&](Vec2 place) { return Distance(place, chest) < CHEST_REACH; });
                chartedChest = target;
            }
            closest = target ? distanceTo(*target, hook) : 0;
            sinceCloser = 0;
        }
        if (!target) {
            // Nothing worth it within reach: go deeper, where the better fish are.
            Moves::Steer(_game, onTheWay ? chart.Towards(hook) : Vec2{0, -1});
            continue;
        }
        // The cells within CHEST_REACH have a way of 0, and from there the hook heads for the
        // chest itself.
        const bool charted = isChest(target) && toChest.WayFrom(hook) > 0;
        Moves::Steer(_game, charted ? toChest.Towards(hook) : Normalized(target->Position() - hook));
        // `closest` moves only on real progress, so slow gains add up: from 10, a distance of 9.8
        // changes nothing but 9.7 restarts the clock.
        if (const float distance = distanceTo(*target, hook); distance < closest - STEER_STEP) {
            closest = distance;
            sinceCloser = 0;
        } else {
            sinceCloser += Playtest::FRAME;
            if (sinceCloser > GIVE_UP_AFTER) {
                // Barred for the rest of the dive; otherwise the next turn would most likely pick
                // it again.
                givenUp.insert(target);
                target = nullptr;
            }
        }
    }
    _game.Release();
    Moves::ReelIn(_game);
    BackToDeck();
}

void BalanceBot::Cook() {
    if (Player().fishInBag.empty())
        return;
    Moves::CookWholeBag(_game);
    _game.Wait(1);
    BackToDeck();
}

void BalanceBot::Trade() {
    if (Player().cookedMeats.empty())
        return;
    Moves::WalkTo(_game, InteractionZoneType::Trading);
    _game.TapWhenReady("tradingBtn");
    Moves::FeedCustomers(_game);
    Moves::LeaveTrading(_game);
    BackToDeck();
}

void BalanceBot::BackToDeck() {
    // An error may have cut a step short with the joystick still held.
    _game.Release();
    // Closes whatever is in the way each time the condition is asked, since shutting one popup may
    // uncover another.
    _game.WaitUntil(
        [&] {
            Moves::CloseAd(_game);
            for (const std::string_view button :
                 {"NotEnoughMoney_Popup/closeBtn", "QuestDetail_Popup/btnClose", "Upgrade_Popup/btnClose",
                  "Collection_Popup/btnClose", "DailyReward_Popup/btnClose", "ClaimReward_Popup/claimBtn",
                  "BackToBoat_Popup/btnBack"})
                TapIfThere(_game, button);
            if (_game.IsOpen("Reward_Popup"))
                TapObject(_game, _game.Get("Reward_Popup"));
            // Being idle is not enough, as a popup may still cover the joystick. PearlsUI_Popup
            // has no button in the list above, so it is waited out.
            return _game.State() == GameState::Idle && JoystickAnswers(_game) && !_game.IsOpen("PearlsUI_Popup");
        },
        60);
}
