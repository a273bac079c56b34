/*
 * Finds the conversion stage a status text belongs to by matching its beginning against a fixed
 * table. The table is kept in UTF-8 and converted to code page 932 once, since that is the
 * encoding of the incoming texts. Whatever follows the beginning, such as a file name or a retry
 * count, plays no part.
 */
#include "cli/conversion_stages.h"

#include <array>
#include <string>

#include "base/cp932.h"

namespace talvera::cli {

namespace {

struct StageText {
    const char* beginning;  // UTF-8
    int stage;
};

// Stages 1, 7 and 21 to 23 show no text of their own. Stages 10 and 11 share theirs.
constexpr std::array<StageText, 20> kStageTexts = {{
    {"アイテムの取得中です", 0},
    {"使用カウンターの取得中です", 0},
    {"使用キャラクターの取得中です", 0},
    {"入力ファイルのチェック中です", 2},
    {"出力フォルダのチェック中です", 3},
    {"既存のフォルダの削除中です", 4},
    {"フォルダ生成中です", 5},
    {"フォルダとファイルのコピー中です", 6},
    {"背景データのコピー中です", 8},
    {"キャラクタデータのコピー中です", 9},
    {"BGMデータのコピー中です", 10},
    {"効果音データのコピー中です", 12},
    {"ロゴ画面,タイトル画面データのコピー中です", 13},
    {"ロゴ音楽,タイトル音楽データのコピー中です", 14},
    {"改ページタグの設定中です", 15},
    {"選択肢での待ちの設定中です", 16},
    {"レイヤーの最大値を取得中です", 17},
    {"シナリオファイルの変換中です", 18},
    {"吉里吉里のコンフィグファイルの変換中です", 19},
    {"吉里吉里のバージョン情報ファイルの変換中です", 20},
}};

}  // namespace

std::optional<int> StageOfStatus(std::string_view cp932Status) {
    // Built on the first call and reused, so that frequent progress updates do not convert the
    // table again.
    static const auto kBeginnings = [] {
        std::array<std::string, kStageTexts.size()> converted;
        for (std::size_t i = 0; i < kStageTexts.size(); ++i)
            converted[i] = cp932::Literal(kStageTexts[i].beginning);
        return converted;
    }();
    for (std::size_t i = 0; i < kStageTexts.size(); ++i) {
        // No beginning in the table is a prefix of another, so the order of the entries does not
        // affect the answer.
        if (cp932Status.starts_with(kBeginnings[i]))
            return kStageTexts[i].stage;
    }
    return std::nullopt;
}

}  // namespace talvera::cli
