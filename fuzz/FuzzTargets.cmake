# The fuzz targets, one for each reader of the data files; each is a source
# fuzz/<name>.cpp defining LLVMFuzzerTestOneInput.
set(LOTRIX_FUZZ_TARGETS
  BlockFileFuzz
  CodecFuzz
  DataFileFuzz
  JsonReaderFuzz
  KeywordsFileFuzz
  LayoutFileFuzz
  PanelFileFuzz
  ProjectFileFuzz
  ProjectSnapshotFuzz
  RightClickFileFuzz
  SchemeFileFuzz
  SellerDataFileFuzz
  SettingsFileFuzz)
# The description a seller pastes, through the marketplace conversion, and the
# texts the editor writes; not part of a cross-build.
set(LOTRIX_MARKETPLACE_FUZZ_TARGETS MarketplaceFuzz TextBlocksFuzz)
