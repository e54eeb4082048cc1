#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick; the PNG files it writes are
# kept in the repository, so the build does not need ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
serif=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
plain=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
# Each picture is drawn twice from the same commands: at its size as FILE.png
# and at twice its size as FILE@2x.png, which Qt picks on high-density
# screens. Coordinates, strokes and text are given for the 1x size: -affine
# doubles the drawing, and text, which it leaves alone, is doubled here.
draw() { # WxH file canvas drawing-commands...
    local size=$1 file=$2 canvas=$3
    shift 3
    local w=${size%x*} h=${size#*x}
    convert -size "$size" "$canvas" "$@" -strip -define png:exclude-chunks=date,time \
        "png32:$file.png"
    local doubled=() previous=''
    for arg in "$@"; do
        if [[ $previous == -pointsize ]]; then
            arg=$((arg * 2))
        elif [[ $previous == -annotate && $arg =~ ^\+([0-9]+)\+([0-9]+)$ ]]; then
            arg=+$((BASH_REMATCH[1] * 2))+$((BASH_REMATCH[2] * 2))
        fi
        doubled+=("$arg")
        previous=$arg
    done
    convert -size "$((w * 2))x$((h * 2))" "$canvas" -affine 2,0,0,2,0,0 "${doubled[@]}" -strip \
        -define png:exclude-chunks=date,time "png32:$file@2x.png"
}

# 822: the program icon, a page of code with an auction hammer, drawn on a
# 48 x 48 grid. One list of shapes (fill stroke width primitive points) gives
# the PNG files at each size, the scalable SVG and the Windows icon.
icon_shapes=(
    "#f7f3e8 #5a4a2a 2 roundrectangle 6,3 36,44 3,3"
    "none #3b6db3 2 line 11,12 29,12"
    "none #3b6db3 2 line 11,19 25,19"
    "none #3b6db3 2 line 11,26 28,26"
    "none #3b6db3 2 line 11,33 21,33"
    "none #7a4a1c 5 line 25,42 41,26"
    "#b5652a #5a2e0e 1.5 polygon 32,17 43,28 47,24 36,13"
)
mkdir -p icon
# 64 and 96 are also the window's icon at twice 32 and 48.
for s in 16 32 48 64 96 128 256; do
    k=$(awk "BEGIN { print $s / 48 }")
    commands=()
    for shape in "${icon_shapes[@]}"; do
        read -r fill stroke width primitive points <<<"$shape"
        commands+=(-fill "$fill" -stroke "$stroke" -strokewidth "$width"
                   -draw "scale $k,$k $primitive $points")
    done
    convert -size ${s}x${s} xc:none "${commands[@]}" -strip \
        -define png:exclude-chunks=date,time "png32:icon/lotrix-$s.png"
done
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
    for shape in "${icon_shapes[@]}"; do
        read -r fill stroke width primitive points <<<"$shape"
        paint="fill=\"$fill\" stroke=\"$stroke\" stroke-width=\"$width\""
        read -r -a p <<<"${points//,/ }"
        case $primitive in
        roundrectangle)
            echo "  <rect x=\"${p[0]}\" y=\"${p[1]}\" width=\"$((p[2] - p[0]))\"" \
                "height=\"$((p[3] - p[1]))\" rx=\"${p[4]}\" ry=\"${p[5]}\" $paint/>" ;;
        line)
            echo "  <line x1=\"${p[0]}\" y1=\"${p[1]}\" x2=\"${p[2]}\" y2=\"${p[3]}\" $paint/>" ;;
        polygon)
            echo "  <polygon points=\"$points\" stroke-linejoin=\"miter\" $paint/>" ;;
        esac
    done
    echo '</svg>'
} >icon/lotrix.svg
convert icon/lotrix-16.png icon/lotrix-32.png icon/lotrix-48.png icon/lotrix-256.png icon/lotrix.ico

# 812: colour button, four colour quarters.
draw 10x10 bmp_812 xc:none \
    -fill '#e03030' -draw 'rectangle 0,0 4,4' -fill '#30a030' -draw 'rectangle 5,0 9,4' \
    -fill '#3060e0' -draw 'rectangle 0,5 4,9' -fill '#f0c020' -draw 'rectangle 5,5 9,9' \
    -fill none -stroke '#202020' -draw 'rectangle 0,0 9,9'

# Layout pictures, 32 x 32: a page (border), a header bar and the blocks.
page=(-fill white -stroke '#404040' -strokewidth 1 -draw 'rectangle 0.5,0.5 31.5,31.5'
      -stroke none -fill '#3b6db3' -draw 'rectangle 3,3 28,6')
block='#9bb7e0'
text='#c8c8c8'
# 825: info column on the left.
draw 32x32 icon_825 xc:none "${page[@]}" -fill "$block" -draw 'rectangle 3,9 10,28' \
    -fill "$text" -draw 'rectangle 13,9 28,28'
# 828: rows under each other.
draw 32x32 icon_828 xc:none "${page[@]}" -fill "$text" -draw 'rectangle 3,9 28,16' \
    -fill "$block" -draw 'rectangle 3,19 28,22' -draw 'rectangle 3,25 28,28'
# 827: info column on the right.
draw 32x32 icon_827 xc:none "${page[@]}" -fill "$text" -draw 'rectangle 3,9 18,28' \
    -fill "$block" -draw 'rectangle 21,9 28,28'
# 847: one centred column.
draw 32x32 icon_847 xc:none "${page[@]}" -fill "$text" -draw 'rectangle 8,9 23,17' \
    -fill "$block" -draw 'rectangle 8,20 23,23' -draw 'rectangle 8,26 23,28'
# 848: a row of menu buttons, one opened.
draw 32x32 icon_848 xc:none "${page[@]}" -fill "$block" -draw 'rectangle 3,9 8,13' \
    -draw 'rectangle 11,9 16,13' -draw 'rectangle 19,9 24,13' \
    -fill '#e0a040' -draw 'rectangle 11,14 19,21' -fill "$text" -draw 'rectangle 3,24 28,28'
# 851: two configurable columns.
draw 32x32 icon_851 xc:none "${page[@]}" -fill "$block" -draw 'rectangle 3,9 8,28' \
    -draw 'rectangle 23,9 28,28' -fill "$text" -draw 'rectangle 11,9 20,28' \
    -fill '#e0a040' -draw 'circle 24.5,18 24.5,21.5'

# 842: background of the create button, a soft gradient with a hammer.
draw 272x66 bmp_842 gradient:'#fff4d6'-'#f0b860' \
    -fill none -stroke '#9a6a2a' -strokewidth 2 -draw 'roundrectangle 1,1 270,64 8,8' \
    -stroke '#7a4a1c' -strokewidth 6 -draw 'line 18,52 40,30' \
    -fill '#b5652a' -stroke '#5a2e0e' -strokewidth 1.5 -draw 'polygon 30,20 45,35 51,29 36,14' \
    -stroke '#7a4a1c' -strokewidth 6 -draw 'line 254,52 232,30' \
    -fill '#b5652a' -stroke '#5a2e0e' -strokewidth 1.5 -draw 'polygon 242,20 227,35 221,29 236,14'

# 839: preview, a magnifying glass over a page.
draw 32x32 icon_839 xc:none \
    -fill white -stroke '#404040' -strokewidth 1.5 -draw 'rectangle 3,2 21,28' \
    -stroke '#c8c8c8' -draw 'line 6,8 18,8' -draw 'line 6,12 16,12' -draw 'line 6,16 18,16' \
    -fill '#cfe3ff80' -stroke '#203a70' -strokewidth 2.5 -draw 'circle 18,17 18,25' \
    -stroke '#7a4a1c' -strokewidth 4 -draw 'line 24,23 30,29'
# 836: save all, a disk.
draw 32x32 icon_836 xc:none \
    -fill '#3b6db3' -stroke '#1c3a66' -strokewidth 1.5 -draw 'roundrectangle 3,3 28,28 2,2' \
    -fill '#e8e8e8' -stroke none -draw 'rectangle 8,4 23,12' \
    -fill '#1c3a66' -draw 'rectangle 18,5 21,11' \
    -fill white -draw 'rectangle 7,17 24,27'
# 840: load all, an open folder with an arrow.
draw 32x32 icon_840 xc:none \
    -fill '#e0b050' -stroke '#7a5a1c' -strokewidth 1.5 -draw 'polygon 2,8 11,8 14,11 26,11 26,27 2,27' \
    -fill '#f3cd70' -draw 'polygon 6,15 30,15 26,27 2,27' \
    -fill '#2a8a3a' -stroke '#165a22' -strokewidth 1 -draw 'polygon 16,2 23,8 19,8 19,13 13,13 13,8 9,8'

# 845: the logo beside the colours.
draw 213x57 bmp_845 gradient:'#ffffff'-'#e8eefa' \
    -fill '#3b6db3' -draw 'roundrectangle 4,8 50,50 6,6' \
    -fill white -font "$serif" -pointsize 34 -annotate +14+42 'L' \
    -fill '#1c3a66' -font "$bold" -pointsize 30 -annotate +58+38 'Lotrix' \
    -fill '#7a4a1c' -font "$plain" -pointsize 11 -annotate +60+52 'aukcje w kilka chwil'

# 844: the picture of the About box.
draw 252x83 bmp_844 gradient:'#e8eefa'-'#b8c8ea' \
    -fill '#3b6db3' -draw 'roundrectangle 8,10 70,72 8,8' \
    -fill white -font "$serif" -pointsize 48 -annotate +22+60 'L' \
    -fill '#1c3a66' -font "$bold" -pointsize 38 -annotate +82+50 'Lotrix' \
    -fill '#7a4a1c' -font "$plain" -pointsize 12 -annotate +84+68 'opisy aukcji w HTML'
