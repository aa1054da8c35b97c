// The npm peers on the comparison's inputs, timed as check_rate is.
//   node node_peers.mjs fast-luhn|cpf-cnpj-validator|brazilian-utils INPUTS VERDICTS
// Resolves the packages from the folder MOX_PEERS_DIR names (see compare_validators).
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const PASSES = 7;
const [peer, inputsPath, verdictsPath] = process.argv.slice(2);
const require = createRequire(join(process.env.MOX_PEERS_DIR, 'package.json'));

function load(name) {
  switch (name) {
    case 'fast-luhn':
      return require('fast-luhn');
    case 'cpf-cnpj-validator': {
      const { cpf, cnpj } = require('cpf-cnpj-validator');
      return (s) => cpf.isValid(s) || cnpj.isValid(s);
    }
    case 'brazilian-utils': {
      const { isValidCPF, isValidCNPJ } = require('@brazilian-utils/brazilian-utils');
      return (s) => isValidCPF(s) || isValidCNPJ(s);
    }
    default:
      throw new Error(`unknown peer ${name}`);
  }
}

const check = load(peer);
const inputs = readFileSync(inputsPath, 'ascii').split('\n');
if (inputs[inputs.length - 1] === '') inputs.pop();
const verdicts = new Array(inputs.length);
const times = [];
for (let pass = 0; pass < PASSES; ++pass) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < inputs.length; ++i) verdicts[i] = check(inputs[i]);
  times.push(Number(process.hrtime.bigint() - start) / 1e9);
}
times.sort((a, b) => a - b);
writeFileSync(verdictsPath, verdicts.map((v) => (v ? '1\n' : '0\n')).join(''));
console.log(Math.round(inputs.length / times[Math.floor(PASSES / 2)]));
