# Writes OUTPUT, a header defining KV_REVISION: the source revision of SOURCE_DIR when it is a
# git work tree ("7e9c3ee1d2a4", "-dirty" appended with local changes), else "". The file is
# rewritten only when the revision changes, so an unchanged tree rebuilds nothing.
set(revision "")
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0)
    set(revision "")
  endif()
endif()
set(content "#define KV_REVISION \"${revision}\"\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT content STREQUAL "${old}")
  file(WRITE ${OUTPUT} "${content}")
endif()
