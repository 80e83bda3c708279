# Test files that share a helper's name with another test file (in their unnamed namespaces, or through a
# test support header's namespace): in unity builds (VARNHOLLOW_UNITY) each of them compiles on its own.
# A new clash shows in CI's build as a redefinition or an ambiguous call: rename the helper, or add the
# file here.
set(VARNHOLLOW_UNITY_SKIPPED_TESTS
  core/app/replay_round_trip_test.cpp
  core/gfx/atlas_test.cpp
  core/gfx/render_picture_test.cpp
  core/gfx/texture_test.cpp
  core/storage_values_test.cpp
  objects/catalogue/memory_boards_test.cpp
  objects/catalogue/miners_psu_test.cpp
  objects/catalogue/skill_test.cpp
  objects/catalogue/timeseries_test.cpp
  objects/coins/coin_rewards_test.cpp
  objects/coins/coin_test.cpp
  objects/company/marketing_campaign_test.cpp
  objects/items/item_save_test.cpp
  objects/items/item_test.cpp
  objects/persons/person_test.cpp
  objects/phone/phone_story_regions_test.cpp
  objects/world/world_phone_delivery_test.cpp
  objects/world/world_phone_stories_test.cpp
  objects/world/world_story_regions_test.cpp
  objects/shop/build_slots_test.cpp
  objects/view/shop_screen_test.cpp
  objects/windows/coin_windows_draw_test.cpp
  objects/world/reference_soak_test.cpp
  objects/world/world_save_test.cpp
  tools/datagen_test.cpp
)
# Marks them in the calling folder's scope (source file properties belong to a folder).
# The story tests build each region's contacts with helpers of the same names: all of them compile alone.
function(varnhollow_skip_unity_tests)
  foreach(file ${VARNHOLLOW_UNITY_SKIPPED_TESTS})
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  file(GLOB story_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/objects/story/*_test.cpp)
  set_source_files_properties(${story_tests} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
