/*
 * Builds the daily reward board: a sign on two ropes, seven day cells, and the claim, close and
 * developer buttons. It sets up structure and fixed pictures; cell states and the claim caption
 * are filled in later by UpdateUI. The cells must exist before that, because UpdateUI reaches into
 * every entry of _items.
 */
#include "Game/UI/Popups/DailyReward_Popup.h"

#include "Game/UI/Items/DailyRewardItem.h"
#include "Game/UI/Skin.h"

void DailyReward_Popup::BuildLayout() {
    // The board hangs from two ropes, and swings about a point above the screen.
    Object& hanger = Skin::Group(Host(), "hanger", {0, 600});
    Object& sign = BuildBarePanel({1120, 1100}).SetPivot(Anchor::TOP);
    sign.SetParent(hanger);
    for (const float x : {-280.0f, 280.0f})
        Skin::Picture(sign, "rope", "ui/rope", {x, 80, Anchor::TOP});

    Object& board = Skin::Panel(sign, "board", "Daily Reward", {0, 440, Anchor::BOTTOM}, {1120, 880});
    BuildCalendar(board);
    // The text starts empty because UpdateUI writes "Claim" or "Claimed" into the caption.
    _btnClaim = Skin::TextButton(board, "btnClaim", "", Skin::ButtonColor::Green, {0, 126, Anchor::BOTTOM}, {420, 124});
    _txtClaim = Skin::Caption(_btnClaim, "txtClaim");
    _btnClose = Skin::CloseButton(board, "btnClose");
    _btnDebugReset = Skin::DeveloperButton(board, "btnDebugReset", "Next day", {-180, 126, Anchor::BOTTOM_RIGHT});
}

// Two rows of three days, and the last one beside them at double height.
void DailyReward_Popup::BuildCalendar(Object& board) {
    // The pile sizes follow _coinRewards: small for 100 and 200, medium for 400 to 600, large for
    // 1500 and 3500. Change the two together.
    constexpr std::array<const char*, DAYS> PILES{"ui/pearls_small",  "ui/pearls_small",  "ui/pearls_large",
                                                  "ui/pearls_medium", "ui/pearls_medium", "ui/pearls_medium",
                                                  "ui/pearls_large"};
    for (std::size_t day = 0; day < DAYS; ++day) {
        const bool isLast = day == DAYS - 1;
        // Columns are 242 apart, so the x values are -388, -146 and 96. For the last day this
        // formula would give the spot of index 3, which is why the next statement replaces it. Its
        // y of 65 is midway between the rows at 212 and -82, and its height of 578 is two cells of
        // 284 plus the gap of 10.
        const Skin::Spot spot{-388 + 242 * static_cast<float>(day % 3), day < 3 ? 212.0f : -82.0f};
        Object& cell = Skin::Group(board, fmt::format("day{}", day + 1), isLast ? Skin::Spot{363, 65} : spot,
                                   isLast ? Vec2{280, 578} : Vec2{230, 284});
        _items.at(day) = cell.Add<DailyRewardItem>();
        _items.at(day)->BuildLayout(PILES.at(day), TrackRaisedOn(day).has_value());
    }
}
