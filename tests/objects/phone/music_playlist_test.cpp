// The in-game songs play in list order and wrap; a stopped playlist stays silent; the shared words are translated texts.
#include <gtest/gtest.h>

#include "objects/phone/MusicPlaylist.h"
#include "objects/widgets/UiWords.h"

namespace {

TEST(MusicPlaylist, PlaysInOrderAndWraps) {
  MusicPlaylist playlist;
  playlist.playNext(nullptr);
  EXPECT_EQ(playlist.current, -1) << "no tracks, nothing plays";
  playlist.tracks = {"a", "b", "c"};
  std::vector<int> played;
  for (int i = 0; i < 4; i++) {
    playlist.playNext(nullptr);
    played.push_back(playlist.current);
  }
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(MusicPlaylist::soundName("b"), "song_b.wav");
  MusicPlaylist stopped;
  stopped.tracks = {"a"};
  stopped.update(nullptr);
  EXPECT_EQ(stopped.current, -1);
}

TEST(UiWords, SharedVerbs) {
  EXPECT_EQ(getAddToCartText(), "Add to cart");
  EXPECT_EQ(getCloseText(), "Close");
  EXPECT_EQ(getPrisonMoveText(), "Cannot move when in prison.");
  EXPECT_EQ(getRenameText(), "Rename");
}

}  // namespace
