#!/usr/bin/env bash
# The product's folders are layers: a file includes only files of its own folder or of the
# folders below it, so no include runs from a lower folder up into a higher one.
#   layer_includes_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# folder: the folders its files may include from (besides the standard and system headers).
declare -A allowed=(
  [imaging]="imaging"
  [solver]="imaging solver"
  [state]="imaging state"
  [framework]="imaging framework"
  [screen]="imaging solver state framework resources screen"
  [supportlib]="imaging framework supportlib"
  [resources]="resources"
  [app]="imaging solver state framework resources screen supportlib app"
)

failures=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    [ -d "$target" ] || continue # a header beside the file, not a folder of the product
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *) echo "$file:$line: $folder/ includes from $target/, which is not below it"; failures=$((failures + 1)) ;;
    esac
  done < <(grep -rn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$folder" | sed -E 's/^([^:]+):([0-9]+):.*(#.*)$/\1:\2:\3/')
done
if [ "$failures" -gt 0 ]; then
  echo "$failures includes leave their layer"
  exit 1
fi
echo "every include stays in its layer or goes below it"
