# The executable looks for its data in ../share/marrowick, so an installation can be moved.
install(TARGETS marrowick DESTINATION bin)
install(DIRECTORY ${DATA_DIR} DESTINATION share/marrowick PATTERN ".*" EXCLUDE)
install(FILES assets/marrowick.desktop DESTINATION share/applications)
install(FILES ${DATA_DIR}/images/icon@2x.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME marrowick.png)
