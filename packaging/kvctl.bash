# bash completion for kvctl. The words that may follow come from kvctl itself
# (kvctl --complete WORD...), so every command and option it knows is completed.
_kvctl() {
  local cur prev words cword split
  _init_completion -s || return
  if $split; then
    _filedir # --port=PATH, --output=FILE: the value is a path
    return
  fi
  local IFS=$'\n' next
  next=$("${words[0]}" --complete "${words[@]:1:cword-1}" 2>/dev/null) || return
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$(grep -e '^-' <<<"$next")" -- "$cur"))
  else
    COMPREPLY=($(compgen -W "$(grep -v -e '^-' <<<"$next")" -- "$cur"))
    # Where no command word fits, a file or a port goes.
    ((${#COMPREPLY[@]})) || _filedir
  fi
} && complete -F _kvctl kvctl
